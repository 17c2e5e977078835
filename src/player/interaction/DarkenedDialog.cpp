/*
 * Shows a modal frameless dialog whose painted background is the darkened piece of Fore beneath
 * it. RunOverPlayer centres it on the player window, copies and darkens that piece into
 * background_, then runs exec inside a dialog wait. Close requests and reject do nothing, so only
 * the dialog's own accept or done ends it. A fault raised by the right-click offer ends the
 * dialog, and RunOverPlayer rethrows it once exec returns.
 */
#include "player/interaction/DarkenedDialog.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QPainter>

#include "platform/HandlerGuard.h"
#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"
#include "player/interaction/Darkening.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PlayWidget.h"
#include "player/presentation/ScreenCopies.h"

namespace {

// Half of a whole number, rounded down.
int Half(int value) {
  // Rounds toward minus infinity: Half(7) is 3 and Half(-3) is -2.
  return value >= 0 ? value / 2 : -((1 - value) / 2);
}

std::function<void(QWidget*, const QPoint&)> dialogOffer;

}  // namespace

DarkenedDialog::DarkenedDialog(int width, int height) : QDialog(PlayWidget()) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setModal(true);
  setFixedSize(width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  background_.Resize(width, height);
}

void DarkenedDialog::RunOverPlayer(bool frameInFullScreen) {
  const Surface& fore = Surfaces().Fore;
  double frame = 0;
  if (const QWidget* window = PlayWidget()) {
    const QRect outer = window->frameGeometry();
    move(outer.x() + Half(outer.width()) - Half(width()),
         outer.y() + Half(outer.height()) - Half(height()));
    if (State().FullScreen == 0 || frameInFullScreen) {
      // The copied area moves up by half the frame height, because the dialog is centred on the
      // outer frame rather than on the picture.
      frame = outer.height() - window->height();
    }
  }
  CopyRect(background_, fore, fore.Width() / 2.0 - width() / 2.0,
           fore.Height() / 2.0 - height() / 2.0 - frame / 2, width(), height(), 0, 0);
  Darken(background_);
  {
    const WaitingAt waiting(WaitKind::Dialog);
    exec();
  }
  RethrowHandlerError();
}

QPushButton* DarkenedDialog::AddOkButton(const QRect& geometry) {
  auto* button = new QPushButton(QStringLiteral("OK"), this);
  button->setObjectName(QStringLiteral("Command1"));
  button->setGeometry(geometry);
  button->setDefault(true);
  button->setEnabled(false);
  return button;
}

void DarkenedDialog::paintEvent(QPaintEvent*) {
  QPainter(this).drawImage(0, 0, background_.Image());
}

void DarkenedDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
}

void DarkenedDialog::contextMenuEvent(QContextMenuEvent* event) {
  if (!dialogOffer) {
    return;
  }
  RunHandler([&] { dialogOffer(this, event->globalPos()); });
  if (HandlerErrorPending()) {
    done(QDialog::Rejected);
  }
}

void DarkenedDialog::reject() {}

void SetDialogOffer(std::function<void(QWidget* dialog, const QPoint& at)> offer) {
  dialogOffer = std::move(offer);
}
