#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// Full-screen mode. The desktop's resolution is never changed: the window fills the screen and
// shows the picture of Fore scaled to fit, its aspect kept, with black bars beside or above and
// below it.

// -1 enters full screen, 0 leaves it, any other value does nothing. Entering keeps the client
// size and the window position and makes the client area 640 x 480; leaving brings both back, and
// the size the reader had given the window, or its maximised state.
// The text area is not touched. Entering shows "失敗デス(T-T" when the window could not be made
// full screen.
void SwitchFullScreen(int on);

// Where the picture of the given size is painted in a window of the given size: centred and
// scaled to fit, its aspect kept, in full screen and in a window the reader gave a size of its
// own; else at (0, 0) in its own size.
QRect PictureRect(QSize window, QSize picture);

// The pixel of Fore under a position in the main window's coordinates. In full screen, positions
// on the black bars map to pixels outside the picture.
QPoint WindowToPicture(QPointF position);
