#pragma once

#include <QString>
#include <optional>

// Copies of unsaved edits, kept so that a crash or a kill loses at most the last half minute:
// one file per script in the folder "recovery" beside the editor's settings, never beside or
// over the script itself. The copy is named after the script's whole path and holds the text as
// UTF-8, so it keeps characters that the script's own code page cannot.

// Where the copy of the script at scriptPath is kept.
QString RecoveryCopyPath(const QString& scriptPath);

// Writes text as the copy of the script at scriptPath. Returns why it could not, or an empty
// text.
QString WriteRecoveryCopy(const QString& scriptPath, const QString& text);

// The text of the script's copy when it was written after the script was last changed on disk;
// nothing when there is none or it is older (an older copy is removed).
std::optional<QString> NewerRecoveryCopy(const QString& scriptPath);

// Removes the script's copy: its edits were saved or discarded.
void RemoveRecoveryCopy(const QString& scriptPath);
