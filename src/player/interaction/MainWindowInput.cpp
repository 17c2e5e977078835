#include "player/interaction/MainWindowInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/HandlerGuard.h"
#include "player/interaction/ExitBar.h"
#include "player/interaction/InputHandlers.h"
#include "player/interaction/KeyCodes.h"
#include "player/presentation/FullScreen.h"

namespace {

// The button number of a mouse button: 1 left, 2 right, 4 middle; 0 for the others.
int ButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// Takes the window's key and mouse events before the window itself sees them. Mouse positions
// become pixels of the picture, which full-screen mode shows scaled.
class MainWindowInput : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = VirtualKeyCode(key->key(), key->modifiers());
        const int shift = ShiftState(key->modifiers());
        RunHandler([=] { FormKeyDown(code, shift); });
        return true;
      }
      case QEvent::KeyRelease:
        // A held key repeats its presses only, as the reader's system reports them; a release
        // comes once, when the key is let go.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
          RunHandler(FormKeyUp);
        }
        return true;
      case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = ButtonNumber(mouse->button());
        const QPoint at = WindowToPicture(mouse->position());
        if (button != 0) {
          RunHandler([=] { ForeMouseDown(button, at.x(), at.y()); });
        }
        return true;
      }
      case QEvent::MouseMove: {
        const QPoint at = WindowToPicture(static_cast<QMouseEvent*>(event)->position());
        RunHandler([=] { ForeMouseMove(at.x(), at.y()); });
        return true;
      }
      case QEvent::MouseButtonDblClick:
        RunHandler(ForeDblClick);
        return true;
      case QEvent::Resize:
        PlaceExitBar(static_cast<QWidget*>(watched));
        return false;
      default:
        return false;
    }
  }
};

}  // namespace

void InstallInputHandlers(QWidget* window) {
  window->setMouseTracking(true);
  window->installEventFilter(new MainWindowInput(window));
  CreateExitBar(window);
}
