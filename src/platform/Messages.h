#pragma once

#include <QMessageBox>
#include <QString>

// A message that the reader must see before the program goes on or ends: written to standard
// error, and shown in a modal box with one OK button, centred over the parent's window, unless
// there is no display to show it on.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                 const QString& text);

// Lets the window system put a window that was just shown on the screen (for half a second at
// most), so that a box opened over it is centred on where the window really stands rather than
// where it stood before it was placed.
void AwaitPlaced(const QWidget* window);
