#pragma once

#include <QSize>

// The size of the player window's client area and the drawing size derived from it.

// Makes the client area width x height, sizes every surface to it and sets ScreenWidth and
// ScreenHeight to the next multiple of 8 above each.
void SetClientSize(int width, int height);

// SetClientSize for a window the reader had given a size of its own: the window takes that size
// instead (in one request, so that the window system never carries out the client size after
// it) and shows the picture scaled in it.
void SetClientSizeInReaderWindow(int width, int height, QSize windowSize);

// SetClientSize, with the text area's bottom and right set to height and width in between (which
// checks the text area and puts the text cursor back to its start).
void ChangeWindowSize(int width, int height);

// Whether the reader has given the window a size of its own (resized or maximised it): the
// picture is then shown scaled in it. A size that play sets (here, or full screen) is none. It
// is read from the window as it is now, so it holds already while the window's resize is being
// handled.
bool ReaderSizedWindow();

// The drawing size for a client size: the next multiple of 8 above it (640 gives 648).
inline int DrawingSize(int clientSize) {
  return clientSize + 8 - clientSize % 8;
}
