#pragma once

#include <QString>

// The editor's records in the per-user settings store (application "ZUNTANEDII"): the last
// project ("ContinuingFile", "Name") and the editor font ("Font", "Name" and "Size"). Absent
// records read as the empty text.

QString ReadLastProject();
void WriteLastProject(const QString& projectPath);

struct EditorFontRecord {
  QString name;
  QString size;  // decimal text, read by its numeric value
};

EditorFontRecord ReadEditorFont();
void WriteEditorFont(const EditorFontRecord& font);
