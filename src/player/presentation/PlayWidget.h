#pragma once

class QWidget;

// The widget of the window play is shown in, for parents of dialogs and for its geometry, or
// nullptr while there is none.
QWidget* PlayWidget();
