#include "editor/build/ReferenceScanner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <array>

#include "common/Cp932.h"
#include "common/Fields.h"
#include "common/Files.h"
#include "common/Paths.h"
#include "editor/project/PathNames.h"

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
    {QLatin1StringView("<Include"), Take::AddAndScan},
}};

// The message for a script named at line of namedBy (no line for the first script).
QString Where(const QString& namedBy, int line) {
  if (namedBy.isEmpty()) {
    return QString();
  }
  return QStringLiteral("「%1」の %2 行目: ").arg(namedBy).arg(line);
}

// A line of a script that may name a file: it holds a "<".
struct CommandLine {
  int number;  // from 1
  QString text;
};

// The lines of a script that hold a "<", read in whichever form the player reads the script.
std::vector<CommandLine> CommandLines(const std::string& bytes) {
  std::vector<CommandLine> lines;
  const QStringList all = SplitLines(DecodeScript(bytes).text);
  for (qsizetype i = 0; i < all.size(); ++i) {
    if (all[i].contains(u'<')) {
      lines.push_back({static_cast<int>(i + 1), all[i]});
    }
  }
  return lines;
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

void ScanReferences(ReferenceScan& scan, const QString& folder, const QString& path,
                    const QString& namedBy, int line) {
  if (path.isEmpty()) {
    return;
  }
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::processEvents();
  }
  const ResolvedPath resolved = ResolveInFolder(folder, path);
  if (!resolved.error.isEmpty()) {
    scan.problems << Where(namedBy, line) + resolved.error;
    return;
  }
  QByteArray bytes;
  const QString error = ReadWholeFile(resolved.path, bytes);
  if (!error.isEmpty()) {
    scan.problems << Where(namedBy, line) +
                         QStringLiteral("スクリプト「%1」を開けません（%2）。").arg(path, error);
    return;
  }
  const QString scriptName = FileNameOfPath(path);
  for (const CommandLine& command : CommandLines(bytes.toStdString())) {
    const QString& text = command.text;
    for (const ScannerRow& row : kScannerRows) {
      if (!text.contains(row.text, Qt::CaseSensitive)) {
        continue;
      }
      const QString name = CommandField(text, 0).toString();
      // An empty argument names no file; "STOP" stops the music.
      if (name.isEmpty() || (row.take == Take::AddUnlessStop && name == QLatin1String("STOP"))) {
        continue;
      }
      const QString refused = NameOutsideFolder(name);
      if (!refused.isEmpty()) {
        scan.problems << Where(scriptName, command.number) + refused;
        continue;
      }
      if (AddToFileList(scan, name) && row.take == Take::AddAndScan) {
        ScanReferences(scan, folder, name, scriptName, command.number);
      }
    }
  }
  AddToFileList(scan, scriptName);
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
