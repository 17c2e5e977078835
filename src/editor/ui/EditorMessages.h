#pragma once

#include <QMessageBox>
#include <QString>

// The editor's message boxes, shown also without a display so that tests can answer them: the
// system's own texts, with the file or reason concerned as the box's further text.

void Inform(QWidget* parent, QMessageBox::Icon icon, const QString& text,
            const QString& detail = QString());

// A question with Yes and No, with what it is about (a file, a size) as its further text; true for
// Yes. Enter answers Yes: for questions whose Yes loses nothing.
bool AskYesNo(QWidget* parent, const QString& question, const QString& about = QString());

// A question whose Yes deletes, replaces or discards something: Enter and Esc answer No, the answer
// that keeps it. True for Yes.
bool AskBeforeLosing(QWidget* parent, const QString& question, const QString& about = QString());

// A question with Yes, No and Cancel, whose No discards: Enter answers Yes, Esc Cancel. Returns
// the button chosen.
QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& question);
