#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/CommandTable.h"
#include "editor/check/Finding.h"

// The project folder as the script checker sees it: names looked up in it, and the scripts read
// from it, each once.

// A name that a script or the project gives, looked up in the project folder.
struct NameLookup {
  enum Outcome {
    Found,      // the file exists under exactly this name
    OtherCase,  // the file exists, but its name differs in letter case
    Missing,    // no such file
    Refused,    // absolute, or climbing out of the folder
  };
  Outcome outcome = Missing;
  QString path;     // the file's path, for Found and OtherCase
  QString problem;  // why the name was refused
};

// One script as the player would read it, with what jumps and loops look up in it.
struct CheckedScript {
  QString name;                    // path inside the project folder
  QString text;                    // the whole script, as the player reads it
  QList<QStringView> lines;        // the lines of text
  std::vector<LineClass> classes;  // each line's class, as the player classifies it
  QSet<QString> labelEndings;      // the endings by which jumps find label lines
  QSet<QString> loopHeadEndings;   // the endings by which <EndLoop> finds loop heads
  QSet<int> loopEnds;              // the loop numbers of the <EndLoop> lines
};

// The script that line i of script names with "<Include", or nothing when the line is no such
// directive. Only lines that the player passes over count: a command line is a command.
std::optional<QStringView> IncludedScript(const CheckedScript& script, int i);

class CheckedNovel {
 public:
  explicit CheckedNovel(const QString& folder);

  // Looks a name up in the project folder; "\" and "/" both separate folders.
  const NameLookup& Look(const QString& name);

  // Reads the script at path, once; findings about the file as a whole go to findings. Returns
  // nothing when the file cannot be read.
  const CheckedScript* Load(const QString& path, std::vector<Finding>& findings);

  // The script read from path, or nothing when it has not been read or could not be.
  const CheckedScript* Script(const QString& path) const;

  // Every script read, in the order of their names.
  std::vector<const CheckedScript*> Scripts() const;

  // path as a name inside the project folder.
  QString NameOf(const QString& path) const;

 private:
  QString folder_;
  QHash<QString, NameLookup> lookups_;
  std::map<QString, std::unique_ptr<CheckedScript>> scripts_;  // by path; empty when unreadable
};
