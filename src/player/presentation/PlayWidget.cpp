#include "player/presentation/PlayWidget.h"

#include <QWidget>

#include "player/engine/PlayWindow.h"

QWidget* PlayWidget() {
  // The window play is shown in is a widget on the desktop (MainWindow).
  return dynamic_cast<QWidget*>(ThePlayWindow());
}
