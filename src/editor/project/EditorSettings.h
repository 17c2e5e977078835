#pragma once

#include <QString>

// The editor's records in the per-user settings store (application "ZUNTANEDII"): the last
// project ("ContinuingFile", "Name") and the editor font ("Font", "Name" and "Size"). Absent
// records read as the empty text. A record is written through a copy of the store's file that is
// read back before it replaces the file, so a full disk keeps the earlier records.

// Why the store cannot be used: one of its files is not a regular file (a FIFO would block the
// editor for ever), named in the message. Empty when it can; otherwise every record reads as the
// empty text and nothing is written.
QString SettingsStoreProblem();

QString ReadLastProject();
void WriteLastProject(const QString& projectPath);

struct EditorFontRecord {
  QString name;
  QString size;  // decimal text, read by its numeric value
};

EditorFontRecord ReadEditorFont();
void WriteEditorFont(const EditorFontRecord& font);
