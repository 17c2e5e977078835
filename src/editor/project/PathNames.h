#pragma once

#include <QString>

// The parts of a path as the editor splits them. "/" separates folders; "\" is accepted too,
// since project files written elsewhere may hold it.

// The path up to and including its last separator, with "/" separators; empty when the path
// holds no separator, and also when it ends with one.
QString FolderOfPath(const QString& path);

// The part of the path behind its last separator; the whole path when it holds none; empty
// when it ends with one.
QString FileNameOfPath(const QString& path);
