/*
 * Assembles the player, then installs the input handlers and the reader layer on this window.
 */
#include "player/PlayerWindow.h"

#include "player/PlayerParts.h"
#include "player/interaction/MainWindowInput.h"
#include "player/reader/ReaderLayer.h"

PlayerWindow::PlayerWindow() {
  AssemblePlayer();
  InstallInputHandlers(this);
  InstallReaderLayer(this);
}
