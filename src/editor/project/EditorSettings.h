#pragma once

#include <QString>
#include <QStringList>

// The editor's records in the per-user settings store (application "ZUNTANEDII"): the last
// project ("ContinuingFile", "Name"), the projects opened recently ("RecentProjects", "1" to
// "10"), the editor font ("Font", "Name" and "Size"), the view of the text ("View",
// "LineNumbers" and "WordWrap") and the editing window's size ("Window", "Width", "Height" and
// "Maximized"). Absent records read as the empty text. A record is written through a copy of the
// store's file that is read back before it replaces the file, so a full disk keeps the earlier
// records.

// Why the store cannot be used: one of its files is not a regular file (a FIFO would block the
// editor for ever), named in the message. Empty when it can; otherwise every record reads as the
// empty text and nothing is written.
QString SettingsStoreProblem();

// The folder that holds the store's file; the editor keeps its other files of its own there.
QString SettingsFolder();

QString ReadLastProject();

// Writes the last project's record, and puts the project first among the recent ones.
void WriteLastProject(const QString& projectPath);

// The project files opened recently, the latest first; at most kRecentProjects.
inline constexpr int kRecentProjects = 10;
QStringList ReadRecentProjects();
void RemoveRecentProject(const QString& projectPath);

struct EditorFontRecord {
  QString name;
  QString size;  // decimal text, read by its numeric value
};

EditorFontRecord ReadEditorFont();
void WriteEditorFont(const EditorFontRecord& font);

// How the editing window shows the text: line numbers beside it (on unless switched off), long
// lines wrapped at the window's edge (off unless switched on).
struct EditorViewRecord {
  bool lineNumbers = true;
  bool wordWrap = false;
};

EditorViewRecord ReadEditorView();
void WriteEditorView(const EditorViewRecord& view);

// The editing window's size in pixels as it was last closed, and whether it was maximised then
// (the size is the one it had before it was maximised). A size of 0 means none is remembered.
struct EditorWindowRecord {
  int width = 0;
  int height = 0;
  bool maximized = false;
};

EditorWindowRecord ReadEditorWindow();
void WriteEditorWindow(const EditorWindowRecord& window);
