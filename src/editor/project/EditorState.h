#pragma once

#include <QString>
#include <QStringList>
#include <QStringListModel>
#include <string>

// The editor's one state record: the open project, its file list and the open text file.
// Every window and routine of the editor reads and writes it; there is one instance per run.
struct EditorState {
  static constexpr int kMaxProjectFiles = 10000;  // ProjectFiles 0..9999

  QString ExeName;            // line 1 of the project file: the executable the compiler builds
  QString ProjectFolder;      // the project folder, absolute, always ending in "/"
  QString ProjectFolderLine;  // line 2 as read: a relative folder is written back as it was
  QStringList ProjectFiles;   // the project's file names, in project order
  QString ProjectPath;        // full path of the project file now open
  std::string ProjectBytes;   // the project file's bytes as last read or written at ProjectPath
  QString CurrentFile;        // bare name of the text file open in the editing window
  bool TextFileOpen = false;  // a text file is open (the editing window's text box is enabled)
  std::string OpenFileBytes;  // the open text file's bytes as last read or written
  QString WizardText;         // script text collected by the font dialog and the text wizard
  QString ProgramFolder;      // where the editor's data files are looked up first
  QStringListModel List1;     // the file list: the folder row "+" + ProjectFolder, then names

  EditorState();

  // Index of the last used entry of ProjectFiles; -1 when the project holds no file.
  int LastFileIndex() const { return static_cast<int>(ProjectFiles.size()) - 1; }
};
