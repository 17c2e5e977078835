#include "editor/compile/Compiler.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>

#include "boundformat/BoundWriter.h"
#include "boundformat/Scramble.h"
#include "common/Files.h"
#include "common/Paths.h"
#include "editor/project/PathNames.h"

namespace {

bool EndsWithIgnoringCase(const QString& text, QLatin1StringView end) {
  return text.endsWith(end, Qt::CaseInsensitive);
}

// The length of a file, or the system's description of why it cannot be measured.
struct Measurement {
  uint64_t length = 0;
  QString error;
};

Measurement Measure(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile()) {
    return {static_cast<uint64_t>(info.size()), QString()};
  }
  if (info.exists()) {
    return {0, QStringLiteral("ファイルではありません。")};
  }
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return {0, file.errorString()};
}

// What a pass of writing the program came to.
struct WriteOutcome {
  enum { Written, Failed, Again, LeaveOut } what;
  qsizetype row = -1;  // the row to leave out
};

// Files are copied in pieces of this many bytes, which stay in the processor's cache.
constexpr size_t kCopyChunk = 256 * 1024;

// Why copying a file into the program failed: reading the file, or writing the program.
struct CopyFailure {
  QString input;
  QString output;
};

// Appends the stored contents of the row's file to the program: its first bytes scrambled, the
// rest as they are. The file must still have its measured length.
CopyFailure AppendStoredContents(const MeasuredRow& row, QFile& program,
                                 std::vector<char>& buffer) {
  QFile file(row.path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    return {file.errorString(), QString()};
  }
  uint64_t copied = 0;
  for (;;) {
    const qint64 read = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
    if (read < 0) {
      return {file.errorString(), QString()};
    }
    if (read == 0 || copied + static_cast<uint64_t>(read) > row.length) {
      break;
    }
    const std::span<char> piece(buffer.data(), static_cast<size_t>(read));
    if (copied < kScrambledLength) {
      ScrambleEntry(piece.first(std::min<size_t>(piece.size(), kScrambledLength - copied)));
    }
    if (program.write(piece.data(), read) != read) {
      return {QString(), program.errorString()};
    }
    copied += static_cast<uint64_t>(read);
  }
  if (copied != row.length || !file.atEnd()) {
    return {QStringLiteral("ファイルの長さが測ったときから変わりました。"), QString()};
  }
  return {};
}

// Asks about an error of a step that can only be tried again: Retry gives true.
bool RetryStep(CompilerDialogue& dialogue, const QString& description, const QString& name) {
  return dialogue.AskAboutError(description, name) == ErrorChoice::Retry;
}

// Writes the kernel, the index text and every row's stored contents to a temporary file beside
// output, and renames it into place with the execute bit once the whole program is written.
WriteOutcome WriteProgram(const std::vector<MeasuredRow>& rows, const std::string& indexText,
                          const QString& kernelPath, const QString& output,
                          CompilerDialogue& dialogue) {
  QByteArray kernel;
  for (QString error; !(error = ReadWholeFile(kernelPath, kernel)).isEmpty();) {
    if (!RetryStep(dialogue, error, kernelPath)) {
      return {WriteOutcome::Failed};
    }
  }
  // The program can be built again at any time, so it is not forced to the disk before the
  // rename: that would make a build take about twice as long as writing its bytes.
  QTemporaryFile file(output + QStringLiteral(".XXXXXX"));
  if (!file.open() || file.write(kernel) != kernel.size() ||
      file.write(indexText.data(), static_cast<qint64>(indexText.size())) !=
          static_cast<qint64>(indexText.size())) {
    return {RetryStep(dialogue, file.errorString(), output) ? WriteOutcome::Again
                                                            : WriteOutcome::Failed};
  }
  std::vector<char> buffer(kCopyChunk);
  for (qsizetype i = 0; i < static_cast<qsizetype>(rows.size()); ++i) {
    const MeasuredRow& row = rows[i];
    const qint64 start = file.pos();
    for (;;) {
      const CopyFailure failure = AppendStoredContents(row, file, buffer);
      if (!failure.output.isEmpty()) {
        return {RetryStep(dialogue, failure.output, output) ? WriteOutcome::Again
                                                            : WriteOutcome::Failed};
      }
      if (failure.input.isEmpty()) {
        break;
      }
      const ErrorChoice choice = dialogue.AskAboutError(failure.input, row.row);
      if (choice == ErrorChoice::Ignore) {
        return {WriteOutcome::LeaveOut, i};
      }
      if (choice == ErrorChoice::Abort || !file.seek(start) || !file.resize(start)) {
        return {WriteOutcome::Failed};
      }
    }
  }
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther);
  if (!file.flush() || std::rename(QFile::encodeName(file.fileName()).constData(),
                                   QFile::encodeName(output).constData()) != 0) {
    const QString why = file.error() != QFileDevice::NoError
                            ? file.errorString()
                            : QString::fromLocal8Bit(std::strerror(errno));
    return {RetryStep(dialogue, why, output) ? WriteOutcome::Again : WriteOutcome::Failed};
  }
  file.setAutoRemove(false);
  return {WriteOutcome::Written};
}

// Measures every row inside the project folder. A row that leads outside the folder is refused;
// a row that cannot be measured brings up the error message, and Ignore leaves it out of rows.
// Nothing when the build ends here.
std::optional<std::vector<MeasuredRow>> MeasureRows(QStringList& rows, const QString& folder,
                                                    CompilerDialogue& dialogue) {
  std::vector<MeasuredRow> measured;
  for (qsizetype i = 0; i < rows.size();) {
    const ResolvedPath resolved = ResolveInFolder(folder, rows[i]);
    if (!resolved.error.isEmpty()) {
      dialogue.Tell(resolved.error);
      return std::nullopt;
    }
    const Measurement measurement = Measure(resolved.path);
    if (measurement.error.isEmpty()) {
      measured.push_back({rows[i], resolved.path, measurement.length});
      ++i;
      continue;
    }
    switch (dialogue.AskAboutError(measurement.error, rows[i])) {
      case ErrorChoice::Retry:
        break;
      case ErrorChoice::Ignore:
        rows.removeAt(i);
        break;
      case ErrorChoice::Abort:
        return std::nullopt;
    }
  }
  return measured;
}

}  // namespace

QString ExeNameProblem(const QString& exeName) {
  if (IsPlainFileName(exeName)) {
    return QString();
  }
  return QStringLiteral("実行形式ファイル名「%1」はフォルダを含まないファイル名にしてください。")
      .arg(exeName);
}

QString MissingTopScriptMessage() {
  return QStringLiteral(
      "トップファイルがありません。\n最初に読み出されるファイルはTop.txtにしてください");
}

QString TooLittleDataMessage() {
  return QStringLiteral("ファイルサイズが小さすぎます。\nダミーファイルを追加してください。");
}

QString TooManyFilesMessage() {
  return QStringLiteral("ファイルが多すぎます\nファイル名を短くするか、ファイルを減らしてください");
}

BoundIndexPlan BuildFileIndex(const std::vector<MeasuredRow>& rows) {
  std::vector<BoundFileSize> files;
  files.reserve(rows.size());
  for (const MeasuredRow& row : rows) {
    files.push_back({FileNameOfPath(row.row), row.length});
  }
  return PlanBoundIndex(files);
}

bool MoveTopScriptLast(QStringList& rows) {
  qsizetype top = -1;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (FileNameOfPath(rows[i]).compare(QLatin1String("top.txt"), Qt::CaseInsensitive) == 0) {
      top = i;
    }
  }
  for (qsizetype i = 0; top == -1 && i < rows.size(); ++i) {
    if (EndsWithIgnoringCase(rows[rows.size() - 1 - i], QLatin1StringView("TOP.TXT"))) {
      top = rows.size() - 1 - i;
    }
  }
  if (top == -1) {
    return false;
  }
  rows.move(top, rows.size() - 1);
  return true;
}

bool Compile(QStringList& rows, const QString& projectFolder, const QString& exeName,
             const QString& kernelPath, CompilerDialogue& dialogue) {
  const QString refused = ExeNameProblem(exeName);
  if (!refused.isEmpty()) {
    dialogue.Tell(refused);
    return false;
  }
  if (!MoveTopScriptLast(rows)) {
    dialogue.Tell(MissingTopScriptMessage());
    return false;
  }
  rows.removeAll(QString());
  const QString topScript = rows.last();
  for (;;) {
    const std::optional<std::vector<MeasuredRow>> measured =
        MeasureRows(rows, projectFolder, dialogue);
    if (!measured) {
      return false;
    }
    if (rows.isEmpty() || rows.last() != topScript) {
      dialogue.Tell(MissingTopScriptMessage());
      return false;
    }
    const BoundIndexPlan plan = BuildFileIndex(*measured);
    switch (plan.refusal) {
      case BoundRefusal::None:
        break;
      case BoundRefusal::TooLittleData:
        dialogue.Tell(TooLittleDataMessage());
        return false;
      case BoundRefusal::IndexTooLong:
        dialogue.Tell(TooManyFilesMessage());
        return false;
      case BoundRefusal::BadName:
        dialogue.Tell(plan.problem);
        return false;
    }
    const WriteOutcome outcome =
        WriteProgram(*measured, plan.indexText, kernelPath, projectFolder + exeName, dialogue);
    switch (outcome.what) {
      case WriteOutcome::Written:
        return true;
      case WriteOutcome::Failed:
        return false;
      case WriteOutcome::Again:
        break;
      case WriteOutcome::LeaveOut:
        rows.removeAt(outcome.row);
        break;
    }
  }
}
