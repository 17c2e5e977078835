#pragma once

// The end of play and the reader's requests to close.

// Stops music and sound, deletes the temporary files, leaves full screen and ends the process
// with status (0 for a normal end).
[[noreturn]] void EndPlay(int status = 0);

// A close asked for by the reader (the exit bar, or closing the window while a close line is
// set): jumps to the close line, ending every wait, or ends play when no close line is set. After
// a script error stopped play it ends the player with status 1.
void CloseRequest();

// The reader closes the play window (its close box, the system menu, Alt+F4). While play runs
// with a close line set, this is a CloseRequest and the window stays open; otherwise play ends,
// with status 1 after a script error stopped it.
void WindowCloseRequest();
