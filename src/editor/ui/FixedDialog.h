#pragma once

#include <QDialog>
#include <QString>

// Gives a dialog of the editor its caption and a fixed size in pixels, with a close box and no
// minimise or maximise box. A dialog too narrow for its caption in the title bar is made wide
// enough for it.
void MakeFixedDialog(QDialog& dialog, const QString& caption, int width, int height);
