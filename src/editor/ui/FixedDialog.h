#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QString>

// Gives a dialog of the editor its caption and a fixed size in pixels, with a close box and no
// minimise or maximise box. A dialog too narrow for its caption in the title bar is made wide
// enough for it.
void MakeFixedDialog(QDialog& dialog, const QString& caption, int width, int height);

// Puts "OK" (the default button, answering Enter) and "キャンセル" side by side at the right of
// a row of the dialog y pixels from its top. OK accepts the dialog; キャンセル rejects it, as Esc
// and the close box do. Returns the row's box; the buttons are named "OkButton" and
// "CancelButton".
QDialogButtonBox* AddOkAndCancel(QDialog& dialog, int y);
