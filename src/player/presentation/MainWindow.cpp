#include "player/presentation/MainWindow.h"

#include <QCloseEvent>
#include <QPainter>

#include "player/engine/EndOfPlay.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/FullScreen.h"
#include "player/presentation/TextArea.h"
#include "player/presentation/WindowGeometry.h"

MainWindow::MainWindow() {
  SetPlayWindow(this);
  setWindowTitle(QStringLiteral("ただいまヘッダ解析中です。少々お待ちください。"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(Surfaces().Fore.Width(), Surfaces().Fore.Height());
}

MainWindow::~MainWindow() {
  if (ThePlayWindow() == this) {
    SetPlayWindow(nullptr);
  }
}

void MainWindow::paintEvent(QPaintEvent* event) {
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

void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  WindowCloseRequest();
}

void MainWindow::ChangeWindowSize(int width, int height) {
  ::ChangeWindowSize(width, height);
}

void MainWindow::PosInit() {
  ::PosInit();
}

void MainWindow::LeaveFullScreen() {
  SwitchFullScreen(0);
}
