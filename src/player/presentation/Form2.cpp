#include "player/presentation/Form2.h"

#include <QCloseEvent>
#include <QPainter>

#include "player/engine/EndOfPlay.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/interaction/MainWindowInput.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/FullScreen.h"

namespace {

Form2* mainForm = nullptr;

}  // namespace

Form2::Form2() {
  mainForm = this;
  setWindowTitle(QStringLiteral("ただいまヘッダ解析中です。少々お待ちください。"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(Surfaces().Fore.Width(), Surfaces().Fore.Height());
  InstallInputHandlers(this);
}

Form2::~Form2() {
  if (mainForm == this) {
    mainForm = nullptr;
  }
}

void Form2::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage& fore = Surfaces().Fore.Image();
  const QRect shown = PictureRect(size(), fore.size());
  if (shown != rect()) {
    painter.fillRect(rect(), Qt::black);
  }
  if (shown.size() == fore.size()) {
    painter.drawImage(shown.topLeft(), fore);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown, fore);
  }
}

void Form2::closeEvent(QCloseEvent* event) {
  switch (CurrentPlayPhase()) {
    case PlayPhase::Playing:
      if (State().JumpAtCloseLine != 0) {
        event->ignore();
        CloseRequest();
        return;
      }
      EndPlay();
    case PlayPhase::Stopped:
      EndPlay(kScriptErrorStatus);
    case PlayPhase::NotStarted:
    case PlayPhase::Finished:
      EndPlay();
  }
}

Form2* MainForm() {
  return mainForm;
}
