#pragma once

class QWidget;

// Gives the main window its input: its key presses and releases and the button presses, moves
// and double clicks on its picture go to the input handlers, and the exit bar is put on it.
void InstallInputHandlers(QWidget* window);
