#pragma once

#include <QString>

// The novel the reader's files (slots, settings, the lines read) belong to, and their folder.
//
// A novel is known by a name of its own that stays when its program file or its folder is moved
// or renamed, and when the program is built again from its project. The reader folder's register
// keeps, for each novel's name, the place it was last played from (the bound program file, or
// the folder of loose files) and the fingerprint of its contents then (the names and lengths of
// its files). A novel played again is found by its fingerprint, else by its place: a moved or
// renamed copy keeps its files, a rebuild stays at its place. A novel found by neither is named
// after its place, which is also where the reader's files of earlier versions of this player
// lie, so that those are found as they are.

// The novel's name.
QString NovelName();

// The novel's folder for the reader's files; it need not exist yet.
QString ReaderFolder();

// Creates the novel's folder and keeps its place and fingerprint in the register, for whoever
// writes there. Returns an empty text when the folder is there, else why.
QString MakeReaderFolder();
