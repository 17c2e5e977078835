#pragma once

#include <QString>
#include <QWidget>

#include "editor/project/EditorState.h"

// New novels and new text files: each new text starts as a copy of the template "hinagata.txt"
// beside the editor or as the script the wizard composes (the font settings dialog, then the
// detail dialog); every new novel also receives the picture "black.gif".

// How a new text starts.
enum class NewTextKind { Template, Wizard };

// The path of one of the editor's data files ("hinagata.txt", "black.gif"); empty, after a message
// naming it and where it was looked for, when it is missing.
QString RequireDataFile(const EditorState& state, QWidget* parent, const QString& name);

// The folder a project file path names, absolute and ending in "/"; relative paths are taken from
// the working folder. Empty when the path names no folder.
QString ProjectFolderOf(const QString& projectPath);

// Whether the file at path may be written: it does not exist yet, or the user agrees to replace it.
// Enter keeps the file that is there.
bool MayWrite(QWidget* parent, const QString& path);

// The folder of a new novel's project file projectPath, made when it is missing. Empty, after a
// message naming the path, when the path names none or it cannot be made.
QString NovelFolder(QWidget* parent, const QString& projectPath);

// Makes state the project of a new novel, listing files, and saves it as projectPath (its file
// name in ProjectFolderOf(projectPath), which must exist), with "Untitled.EXE" for the program
// and no folder line; then rebuilds the file list. Returns why it could not be saved; the state is
// then as it was.
QString StartNewProject(EditorState& state, const QString& projectPath, const QStringList& files);

// Makes a new novel whose project file is projectPath: "top.txt" and "black.gif" in the project
// file's folder, and the project file listing them. A missing folder is made. The editor's data
// files must be there, or nothing is written; a cancelled wizard writes nothing. An existing
// "top.txt" or "black.gif" is replaced only when the user says so (Enter keeps it). A project file
// already at projectPath is never written over: it must read as a project, and it becomes the
// current project with its own names and program name, gaining only the names it lacks of the
// files replaced; with both kept, it stays exactly as it was. Returns true when the project at
// projectPath is the current one; every failure has been told to the user, naming the file.
bool MakeNewNovel(EditorState& state, QWidget* parent, const QString& projectPath,
                  NewTextKind kind);

// Makes the new text file name in the project folder and adds it to the project. Returns false,
// after telling the user why, when the name is taken or refused or the file cannot be written;
// false without a word, and nothing written, when the wizard is cancelled.
bool MakeNewTextFile(EditorState& state, QWidget* parent, const QString& name, NewTextKind kind);
