#pragma once

#include <QString>
#include <QWidget>

// The two file dialogs that ask for a project file (".QRX").

// What the dialogs return when the user cancels; callers compare against it exactly.
inline const QString kCancelMarker = QStringLiteral("Failed\\/");

// The confirmed name with ".QRX" appended unless its last four characters are exactly ".QRX"
// (letter case counts, so "a.qrx" becomes "a.qrx.QRX").
QString WithProjectExtension(const QString& name);

// A save dialog that asks before an existing file is replaced, opened in startFolder. Returns
// the chosen path (".QRX" rule applied) or kCancelMarker.
QString AskProjectFileToSave(QWidget* parent, const QString& startFolder);

// An open dialog that accepts only existing files. Returns the path or kCancelMarker.
QString AskProjectFileToOpen(QWidget* parent, const QString& startFolder);
