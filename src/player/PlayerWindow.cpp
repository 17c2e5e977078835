#include "player/PlayerWindow.h"

#include "player/interaction/MainWindowInput.h"
#include "player/reader/ReaderLayer.h"

PlayerWindow::PlayerWindow() {
  InstallInputHandlers(this);
  InstallReaderLayer(this);
}
