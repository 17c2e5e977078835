#pragma once

#include <QSize>

class QWidget;

// The room a page of the reader's (slot page, settings page) has when it opens over the play
// window: the area of the screen the window stands on without its panels, less the frame the
// window system draws around a window (measured on the play window). Unbounded without a screen.
QSize PageRoom(const QWidget* window);
