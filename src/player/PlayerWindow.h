#pragma once

#include "player/presentation/MainWindow.h"

// The main window as the player shows it: the presentation's window with the interaction's
// input, its keys, clicks and moves on the picture going to the input handlers, the exit bar on
// it and the reader's buttons on that bar. Where the player is put together, this is the window
// play runs in; making it also tells the engine the player's parts (AssemblePlayer).
class PlayerWindow : public MainWindow {
 public:
  PlayerWindow();
};
