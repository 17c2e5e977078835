/*
 * Implements the main window. It registers itself as the play window when built and paints Fore
 * into the rectangle PictureRect chooses. A close request goes to WindowCloseRequest instead of
 * closing the window. mainForm holds the instance for MainForm(), and the destructor clears it and
 * the play window only while this window is still the registered one.
 */
#include "player/presentation/Form2.h"

#include <QCloseEvent>
#include <QPainter>

#include "player/engine/EndOfPlay.h"
#include "player/interaction/MainWindowInput.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/FullScreen.h"
#include "player/presentation/TextArea.h"
#include "player/presentation/WindowGeometry.h"

namespace {

Form2* mainForm = nullptr;

}  // namespace

Form2::Form2() {
  mainForm = this;
  SetPlayWindow(this);
  setWindowTitle(QStringLiteral("ただいまヘッダ解析中です。少々お待ちください。"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  // Opaque painting holds because paintEvent covers every pixel: black around the picture, the
  // picture inside it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(Surfaces().Fore.Width(), Surfaces().Fore.Height());
  InstallInputHandlers(this);
}

Form2::~Form2() {
  if (mainForm == this) {
    mainForm = nullptr;
    SetPlayWindow(nullptr);
  }
}

void Form2::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage& fore = Surfaces().Fore.Image();
  const QRect shown = PictureRect(size(), fore.size());
  if (shown != rect()) {
    painter.fillRect(rect(), Qt::black);
  }
  // At its own size the picture is drawn pixel for pixel; only a scaled picture is smoothed.
  if (shown.size() == fore.size()) {
    painter.drawImage(shown.topLeft(), fore);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown, fore);
  }
}

void Form2::closeEvent(QCloseEvent* event) {
  // The window never closes itself; the request is handed to WindowCloseRequest.
  event->ignore();
  WindowCloseRequest();
}

// The :: prefix calls the free function rather than recursing into this member.
void Form2::ChangeWindowSize(int width, int height) {
  ::ChangeWindowSize(width, height);
}

void Form2::PosInit() {
  ::PosInit();
}

void Form2::LeaveFullScreen() {
  SwitchFullScreen(0);
}

Form2* MainForm() {
  return mainForm;
}
