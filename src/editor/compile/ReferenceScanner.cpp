#include "editor/compile/ReferenceScanner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <array>
#include <optional>
#include <vector>

#include "common/CommandTable.h"
#include "common/Cp932.h"
#include "common/Fields.h"
#include "common/Files.h"
#include "common/Paths.h"
#include "editor/project/PathNames.h"
#include "editor/project/ProjectFile.h"

namespace {

// What the scanner does with the first argument of a line holding the text.
enum class Take {
  Add,         // adds it
  AddAndScan,  // adds it, and scans it when it is a newly added script
  AddUnlessStop,
};

struct ScannerRow {
  QLatin1StringView text;
  Take take;
};

// Tested in this order by plain containment, letter case counting; each row that applies is
// handled, so a "<PlaySEASync" line meets both "<PlaySE" and "<PlaySEASync" (and adds its file
// once, as the second finds it listed).
constexpr std::array<ScannerRow, 8> kScannerRows = {{
    {QLatin1StringView("<File Change to"), Take::AddAndScan},
    {QLatin1StringView("<Image Load"), Take::Add},
    {QLatin1StringView("<Image Show"), Take::Add},
    {QLatin1StringView("<Splite Load"), Take::Add},
    {QLatin1StringView("<PlaySE"), Take::Add},
    {QLatin1StringView("<PlayBGM"), Take::AddUnlessStop},
    {QLatin1StringView("<PlaySEASync"), Take::Add},
    {kIncludeDirective, Take::AddAndScan},
}};

// The message for a script named at line of namedBy (no line for the first script).
QString Where(const QString& namedBy, int line) {
  if (namedBy.isEmpty()) {
    return QString();
  }
  return QStringLiteral("「%1」の %2 行目: ").arg(namedBy).arg(line);
}

// A name that a line of a script gives, and what the scanner does with it.
struct Reference {
  int line;  // from 1
  Take take;
  QString name;
};

// The names that a script's lines give, in the order of the lines and the rows. The script is read
// in whichever form the player reads it; only lines with a "<" can name a file.
std::vector<Reference> ReferencesIn(const QByteArray& bytes) {
  std::vector<Reference> references;
  const QString script = DecodeScript(bytes.toStdString()).text;
  const QList<QStringView> lines = LineViews(script);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QStringView text = lines[i];
    if (!text.contains(u'<')) {
      continue;
    }
    for (const ScannerRow& row : kScannerRows) {
      if (text.contains(row.text, Qt::CaseSensitive)) {
        references.push_back({static_cast<int>(i + 1), row.take, CommandField(text, 0).toString()});
      }
    }
  }
  return references;
}

}  // namespace

bool AddToFileList(ReferenceScan& scan, const QString& name) {
  if (scan.listed.contains(name)) {
    return false;
  }
  scan.listed.insert(name);
  scan.fileList.prepend(name);
  return name.right(3).toUpper() == QLatin1String("TXT");
}

namespace {

// A script being scanned: its name and the names its lines give, the next one to handle.
struct OpenScript {
  QString name;
  std::vector<Reference> references;
  size_t next = 0;
};

// Reads the script at path and gathers the names it gives; nothing, with the problem recorded,
// when it cannot be read.
std::optional<OpenScript> Open(ReferenceScan& scan, const QString& folder, const QString& path,
                               const QString& namedBy, int line) {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::processEvents();
  }
  const ResolvedPath resolved = ResolveInFolder(folder, path);
  if (!resolved.error.isEmpty()) {
    scan.problems << Where(namedBy, line) + resolved.error;
    return std::nullopt;
  }
  QByteArray bytes;
  const QString error = ReadWholeFile(resolved.path, bytes);
  if (!error.isEmpty()) {
    scan.problems << Where(namedBy, line) + QStringLiteral("スクリプト「%1」を開けません（%2）。")
                                                .arg(ShortName(path), error);
    return std::nullopt;
  }
  return OpenScript{FileNameOfPath(path), ReferencesIn(bytes)};
}

}  // namespace

void ScanReferences(ReferenceScan& scan, const QString& folder, const QString& path,
                    const QString& namedBy, int line) {
  if (path.isEmpty()) {
    return;
  }
  // The scripts being scanned, each waiting for the one above it: a work list rather than
  // recursion, so that a chain of any length cannot exhaust the stack. Only one script's names
  // are held for each step of the chain, its text is let go at once.
  std::vector<OpenScript> chain;
  if (std::optional<OpenScript> first = Open(scan, folder, path, namedBy, line)) {
    chain.push_back(std::move(*first));
  }
  while (!chain.empty()) {
    OpenScript& script = chain.back();
    if (script.next == script.references.size()) {
      AddToFileList(scan, script.name);
      chain.pop_back();
      continue;
    }
    const Reference reference = script.references[script.next++];
    const QString& name = reference.name;
    // An empty argument names no file; "STOP" stops the music.
    if (name.isEmpty() ||
        (reference.take == Take::AddUnlessStop && name == QLatin1String("STOP"))) {
      continue;
    }
    QString refused = NameOutsideFolder(name);
    if (refused.isEmpty()) {
      refused = ProjectNameProblem(name);
    }
    if (!refused.isEmpty()) {
      scan.problems << Where(script.name, reference.line) + refused;
      continue;
    }
    if (!scan.listed.contains(name)) {
      scan.origins.insert(name, {script.name, reference.line});
    }
    if (AddToFileList(scan, name) && reference.take == Take::AddAndScan) {
      if (std::optional<OpenScript> next = Open(scan, folder, name, script.name, reference.line)) {
        chain.push_back(std::move(*next));
      }
    }
  }
}

void ScanFrom(ReferenceScan& scan, const QString& projectFolder, const QString& row) {
  const ResolvedPath resolved = ResolveInFolder(projectFolder, row);
  if (!resolved.error.isEmpty()) {
    scan.problems << resolved.error;
    return;
  }
  const QString folder = QFileInfo(resolved.path).absolutePath() + u'/';
  ScanReferences(scan, folder, FileNameOfPath(row));
}
