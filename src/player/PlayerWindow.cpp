#include "player/PlayerWindow.h"

#include "player/interaction/MainWindowInput.h"

PlayerWindow::PlayerWindow() {
  InstallInputHandlers(this);
}
