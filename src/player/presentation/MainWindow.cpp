/*
 * Registers itself as the play window for as long as it lives, paints Fore at the rectangle
 * PictureRect gives for the client area, and hands the engine's requests for size, position and
 * leaving full screen to the presentation's free functions. Critical messages are shown with this
 * window as parent.
 */
#include "player/presentation/MainWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <cmath>

#include "platform/Messages.h"
#include "player/engine/EndOfPlay.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/FullScreen.h"
#include "player/presentation/TextArea.h"
#include "player/presentation/WindowGeometry.h"

namespace {

// The reader cannot make the window smaller than this.
constexpr QSize kSmallestWindow(160, 120);

}  // namespace

MainWindow::MainWindow() {
  SetPlayWindow(this);
  setWindowTitle(QStringLiteral("ただいまヘッダ解析中です。少々お待ちください。"));
  setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(kSmallestWindow);
  resize(Surfaces().Fore.Width(), Surfaces().Fore.Height());
}

MainWindow::~MainWindow() {
  // Cleared only while this window is still the registered one, so a window registered after it
  // stays in place.
  if (ThePlayWindow() == this) {
    SetPlayWindow(nullptr);
  }
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage& fore = Surfaces().Fore.Image();
  const QRect shown = PictureRect(size(), fore.size());
  // Black is filled only where the picture leaves the window uncovered, because the opaque-paint
  // attribute keeps the background from being erased first.
  if (shown != rect()) {
    painter.fillRect(rect(), Qt::black);
  }
  // On the device's pixels (a high-density screen has more than one to a window pixel), a whole
  // multiple repeats pixels and any other scale is smoothed.
  const double ratio = devicePixelRatioF();
  const double scaleX = shown.width() * ratio / fore.width();
  const double scaleY = shown.height() * ratio / fore.height();
  // For example, a 640 x 480 picture shown at its own size on a ratio-2 screen gives 2 on both
  // axes, which is whole; shown 960 x 720 at ratio 1 it gives 1.5 and is smoothed.
  const bool whole = scaleX == scaleY && scaleX == std::floor(scaleX);
  if (whole && shown.size() == fore.size()) {
    painter.drawImage(shown.topLeft(), fore);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !whole);
  painter.drawImage(shown, fore);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close itself is refused here, and WindowCloseRequest decides what it means for play.
  event->ignore();
  WindowCloseRequest();
}

void MainWindow::ChangeWindowSize(int width, int height) {
  ::ChangeWindowSize(width, height);
}

void MainWindow::PosInit() {
  ::PosInit();
}

void MainWindow::ShowCriticalMessage(const QString& title, const QString& text) {
  ShowMessage(this, QMessageBox::Critical, title, text);
}

void MainWindow::LeaveFullScreen() {
  SwitchFullScreen(0);
}
