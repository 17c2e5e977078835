#include "player/interaction/ExitBar.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>

#include "platform/HandlerGuard.h"
#include "platform/SurfaceFonts.h"
#include "player/engine/EndOfPlay.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/FullScreen.h"

namespace {

QPointer<QWidget>& Bar() {
  static QPointer<QWidget> bar;
  return bar;
}

QPointer<QWidget>& Strip() {
  static QPointer<QWidget> strip;
  return strip;
}

// Shows the bar. Its label takes its font the first time: finding the substitute face is work
// that the start of play does not need.
void ShowBar(QWidget& bar) {
  auto* label = bar.findChild<QLabel*>(QStringLiteral("Label1"));
  if (label != nullptr && !label->testAttribute(Qt::WA_SetFont)) {
    label->setFont(MakeQtFont({QStringLiteral("ＭＳ Ｐゴシック"), 9, false, false}));
  }
  bar.show();
}

// The mouse events of the strip, the bar and its label: they belong to these controls and never
// reach the picture beneath.
class ExitBarInput : public QObject {
 public:
  ExitBarInput(QWidget* strip, QObject* parent) : QObject(parent), strip_(strip) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
        if (watched == strip_ && Bar()) {
          ShowBar(*Bar());
        }
        return true;
      case QEvent::MouseButtonRelease: {
        // A click: the left button released over the control it was pressed on.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* control = static_cast<QWidget*>(watched);
        if (watched != strip_ && mouse->button() == Qt::LeftButton &&
            control->rect().contains(mouse->position().toPoint())) {
          RunHandler(CloseRequest);
        }
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget* strip_;
};

}  // namespace

void CreateExitBar(QWidget* window) {
  auto* strip = new QWidget(window);
  strip->setObjectName(QStringLiteral("Image2"));
  strip->setMouseTracking(true);
  Strip() = strip;

  auto* bar = new QWidget(window);
  bar->setObjectName(QStringLiteral("Image1"));
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  bar->setPalette(palette);
  bar->setAutoFillBackground(true);
  bar->hide();
  Bar() = bar;

  auto* label = new QLabel(QStringLiteral("終了するにはこの灰色のバーを押してください。"), bar);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(5, 2, 249, 17);

  auto* input = new ExitBarInput(strip, window);
  for (QWidget* control : {strip, bar, static_cast<QWidget*>(label)}) {
    control->installEventFilter(input);
  }
  PlaceExitBar(window);
}

void PlaceExitBar(QWidget* window) {
  if (!Strip() || !Bar()) {
    return;
  }
  // Over the top edge of the picture, scaled with it in full screen: the strip 640 x 16 and the
  // bar 641 x 17 picture pixels.
  const QSize picture = Surfaces().Fore.Image().size();
  const QRect shown = PictureRect(window->size(), picture);
  const double sx = static_cast<double>(shown.width()) / picture.width();
  const double sy = static_cast<double>(shown.height()) / picture.height();
  const auto scaled = [&](int width, int height) {
    return QRect(shown.topLeft(), QSize(qRound(width * sx), qRound(height * sy)));
  };
  Strip()->setGeometry(scaled(640, 16));
  Bar()->setGeometry(scaled(641, 17));
}

void HideExitBar() {
  if (Bar()) {
    Bar()->hide();
  }
}

QWidget* ExitBarWidget() {
  return Bar();
}
