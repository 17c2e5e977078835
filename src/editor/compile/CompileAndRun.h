#pragma once

#include <QString>
#include <QStringList>

#include "editor/compile/CompilerDialogue.h"
#include "editor/compile/ReferenceScanner.h"
#include "editor/project/EditorState.h"

// Compile and run and auto import, everything of them that needs no window: the window starts the
// program and shows the messages, the command line prints them.

// The executable name with ".EXE" appended unless its last four characters are ".EXE" ignoring
// letter case: "game" gives "game.EXE", "GAME.exe" stays.
QString WithExeExtension(const QString& name);

// Scans every row of the scan's file list (folder row taken out) that ends in ".txt" ignoring
// letter case, in list order, once each; rows the scans add are followed by the scanner itself.
// What the scans could not do is in the scan's problems.
void ScanProjectScripts(ReferenceScan& scan, const QString& projectFolder);

// Auto import for the open file (CurrentFile, which must not be empty): scans it and everything
// it leads to, makes the file list the project's files, saves the project and rebuilds the list.
// Returns what the scan or the save could not do; a scan that finds more names than a project
// holds (10000) saves nothing.
QStringList AutoImport(EditorState& state);

// What compile and run came to.
struct CompileAndRunOutcome {
  bool succeeded = false;  // the whole program was written
  QString program;         // its path: ProjectFolder + ExeName
};

// The program a build makes: one that carries its run-time (the player, everything it loads, a
// Japanese face, and for a novel with MIDI music a SoundFont) and runs on a Linux desktop
// without anything installed, or the player alone, for systems that have the kit installed.
enum class ProgramKind { Carrying, Lean };

// Compile and run up to the start of the program: scans every script of the file list, appends
// ".EXE" to ExeName when it lacks it, and compiles the list with what the scan found to
// ProjectFolder + ExeName. Only a build that finishes changes the project: the list with the names
// found (those whose files are in the project folder) becomes the project's files and is saved;
// a build that stops (refused, abandoned, or the dummy file declined) leaves the project file as it
// was. The file list is rebuilt from the project file either way. The kernel comes from the
// editor's data files: "ZUNTA.lib" for a lean program, else "ZUNTA.launcher" carrying
// "ZUNTA.runtime" and, when a file of the project is MIDI music, "ZUNTA.soundfont". What the scan
// could not do, and a project file that cannot be saved after the build, are told through the
// dialogue; a scan that finds more names than a project holds (10000) builds nothing. When the
// files hold too little data, the dialogue is offered a dummy file: accepted, a file of zeros just
// large enough ("dummy.dat") is written into the project folder and the build runs once more; it
// joins the project when that build finishes, and is removed again when it does not.
CompileAndRunOutcome CompileAndRun(EditorState& state, CompilerDialogue& dialogue,
                                   ProgramKind kind = ProgramKind::Carrying);
