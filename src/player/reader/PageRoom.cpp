/*
 * Takes the screen's available area and subtracts the window frame, measured as the frame size
 * minus the client size of the top-level window.
 */
#include "player/reader/PageRoom.h"

#include <QScreen>
#include <QWidget>

QSize PageRoom(const QWidget* window) {
  const QScreen* screen = window != nullptr ? window->screen() : nullptr;
  if (screen == nullptr) {
    return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  const QWidget* top = window->window();
  const QSize frame = top->frameGeometry().size() - top->size();
  return screen->availableGeometry().size() - frame;
}
