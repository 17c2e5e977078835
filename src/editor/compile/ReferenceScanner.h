#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Finding the files that scripts name and putting them into the project's file list, so that the
// compiler packs them all.

// Where a scan found a name: the script's name and the line, from 1.
struct NameOrigin {
  QString script;
  int line = 0;
};

// One scan run: the file list it fills and what it could not do.
struct ReferenceScan {
  explicit ReferenceScan(QStringList& list) : fileList(list), listed(list.begin(), list.end()) {}

  QStringList& fileList;  // every row a file name; the folder row is taken out during a scan
  QSet<QString> listed;   // the rows of fileList, to find them at once
  QStringList problems;   // one message for each script that could not be read or name refused
  QHash<QString, NameOrigin> origins;  // where each name the scan added was first found
};

// Puts name as the first row of the file list unless a row equals it exactly (letter case
// counting). True exactly when it was added and its last three characters, in upper case, are
// "TXT": a script that has not been scanned yet.
bool AddToFileList(ReferenceScan& scan, const QString& name);

// Scans the script at path (inside folder, which ends in "/"): every line that contains one of the
// scanner's command texts (letter case counting; a commented-out line counts as well) contributes
// its first argument, unless that is empty; "<PlayBGM" lines except "STOP". A script named by
// "<File Change to" or
// "<Include" that is newly added is scanned in turn, before the rest of the line and the script.
// Names are taken inside folder; a name that leads outside it is refused and not added, and a
// script that cannot be read is reported with the script and line that named it (namedBy and
// line, when given) and the scan goes on. Finally the file name of path itself is added.
void ScanReferences(ReferenceScan& scan, const QString& folder, const QString& path,
                    const QString& namedBy = QString(), int line = 0);

// Scans the script row of the project folder (ending in "/") and every script it leads to. Its
// names are taken in the row's own folder.
void ScanFrom(ReferenceScan& scan, const QString& projectFolder, const QString& row);
