#include "player/presentation/FullScreen.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "platform/Events.h"
#include "platform/Messages.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PlayWidget.h"
#include "player/presentation/WindowGeometry.h"

namespace {

// The size of the picture shown full screen.
constexpr int kFullScreenWidth = 640;
constexpr int kFullScreenHeight = 480;

// How long the window system may take to make the window cover the screen.
constexpr int kFullScreenWaitMs = 500;

DisplayMode ModeOfScreen(const QScreen& screen) {
  return {screen.size().width(), screen.size().height(), screen.depth(),
          static_cast<int32_t>(std::lround(screen.refreshRate()))};
}

bool CoversScreen(const QWidget& form) {
  const QScreen* screen = form.screen();
  return screen != nullptr && form.geometry() == screen->geometry();
}

// Lets the window system carry out a request to cover the screen; true once the window does.
bool AwaitCoveringScreen(const QWidget& form) {
  return AwaitWindowSystem([&form] { return CoversScreen(form); }, kFullScreenWaitMs);
}

// Asks for full screen; where the window system does not carry that out, the window is placed
// over the whole screen instead.
bool CoverScreen(QWidget& form) {
  // The window's size is fixed to its client size; full screen needs it free.
  form.setMinimumSize(0, 0);
  form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  form.showFullScreen();
  if (AwaitCoveringScreen(form)) {
    return true;
  }
  if (const QScreen* screen = form.screen()) {
    form.setGeometry(screen->geometry());
  }
  return AwaitCoveringScreen(form);
}

// The window as the reader had it before full screen, beyond what play keeps of it: the frame the
// window system drew around it, whether it was maximised, and the size the reader gave it (none
// when play's client size was the window's size).
struct WindowBeforeFullScreen {
  QMargins frame;
  bool maximised = false;
  QSize readerSize;
};
WindowBeforeFullScreen before;

// Puts the window back to the client size and position it had before full screen, in the size
// the reader had given it, maximised again where it was. The position is the frame's, so the window
// system has to give the frame back first: placed before that, the window would stand off by the
// frame's border and title bar after every round trip.
void RestoreWindow(QWidget& form) {
  const PlayerState& s = State();
  if (before.readerSize.isValid()) {
    SetClientSizeInReaderWindow(s.SavedClientWidth, s.SavedClientHeight, before.readerSize);
  } else {
    SetClientSize(s.SavedClientWidth, s.SavedClientHeight);
  }
  if (const QWindow* handle = form.windowHandle()) {
    AwaitWindowSystem([handle] { return handle->frameMargins() == before.frame; },
                      kFullScreenWaitMs);
  }
  form.move(s.SavedWindowLeft, s.SavedWindowTop);
  if (before.maximised) {
    form.showMaximized();
  }
}

void EnterFullScreen() {
  PlayerState& s = State();
  QWidget* form = PlayWidget();
  if (s.FullScreen != 0 || form == nullptr) {
    return;
  }
  const Surface& fore = Surfaces().Fore;
  s.SavedClientHeight = fore.Height();
  s.SavedClientWidth = fore.Width();
  s.SavedWindowTop = form->y();
  s.SavedWindowLeft = form->x();
  before.frame =
      form->windowHandle() != nullptr ? form->windowHandle()->frameMargins() : QMargins();
  before.maximised = form->isMaximized();
  before.readerSize = ReaderSizedWindow() ? form->size() : QSize();
  // From here on the window shows the picture scaled to fit, also while it grows to the screen.
  s.FullScreen = kTrue;
  SetClientSize(kFullScreenWidth, kFullScreenHeight);

  if (!CoverScreen(*form)) {
    s.FullScreen = 0;
    form->showNormal();
    RestoreWindow(*form);
    ShowMessage(form, QMessageBox::NoIcon, QStringLiteral("ZUNTA"), QStringLiteral("失敗デス(T-T"));
    return;
  }
  if (const QScreen* screen = form->screen()) {
    s.DesktopMode = ModeOfScreen(*screen);
    s.FullScreenMode = s.DesktopMode;
    s.FullScreenMode.width = kFullScreenWidth;
    s.FullScreenMode.height = kFullScreenHeight;
    s.FullScreenMode.frequency = 0;
  }
}

void LeaveFullScreen() {
  PlayerState& s = State();
  if (s.FullScreen == 0) {
    return;
  }
  s.FullScreen = 0;
  if (QWidget* form = PlayWidget()) {
    form->showNormal();
    RestoreWindow(*form);
  }
}

}  // namespace

void SwitchFullScreen(int on) {
  if (on == kTrue) {
    EnterFullScreen();
  } else if (on == 0) {
    LeaveFullScreen();
  }
}

QRect PictureRect(QSize window, QSize picture) {
  if (picture.isEmpty() || (State().FullScreen == 0 && !ReaderSizedWindow())) {
    return QRect(QPoint(0, 0), picture);
  }
  const QSize fitted = picture.scaled(window, Qt::KeepAspectRatio);
  return QRect(
      QPoint((window.width() - fitted.width()) / 2, (window.height() - fitted.height()) / 2),
      fitted);
}

QPoint WindowToPicture(QPointF position) {
  const QSize picture = Surfaces().Fore.Image().size();
  const QWidget* form = PlayWidget();
  const QRect shown = PictureRect(form != nullptr ? form->size() : picture, picture);
  if (shown.isEmpty()) {
    return position.toPoint();
  }
  const double x = (position.x() - shown.x()) * picture.width() / shown.width();
  const double y = (position.y() - shown.y()) * picture.height() / shown.height();
  return QPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}
