#include "editor/compile/Compiler.h"

#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <optional>
#include <span>

#include "boundformat/BoundLayout.h"
#include "boundformat/BoundWriter.h"
#include "core/bound/Scramble.h"
#include "common/Files.h"
#include "common/Paths.h"
#include "editor/project/PathNames.h"
#include "editor/project/ProjectFile.h"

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
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
    return {0, SystemErrorText(errno)};
  }
  if (!S_ISREG(status.st_mode)) {
    return {0, QStringLiteral("ファイルではありません。")};
  }
  return {static_cast<uint64_t>(status.st_size), QString()};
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
CopyFailure AppendStoredContents(const MeasuredRow& row, ReplacingFile& program,
                                 std::vector<char>& buffer) {
  RegularFileReader file;
  if (const QString why = file.Open(row.path); !why.isEmpty()) {
    return {why, QString()};
  }
  uint64_t copied = 0;
  for (;;) {
    QString why;
    const qint64 read = file.Read(buffer.data(), static_cast<qint64>(buffer.size()), &why);
    if (read < 0) {
      return {why, QString()};
    }
    if (read == 0 || copied + static_cast<uint64_t>(read) > row.length) {
      break;
    }
    const std::span<char> piece(buffer.data(), static_cast<size_t>(read));
    if (copied < kScrambledLength) {
      ScrambleEntry(piece.first(std::min<size_t>(piece.size(), kScrambledLength - copied)));
    }
    if (const QString why = program.Write({piece.data(), piece.size()}); !why.isEmpty()) {
      return {QString(), why};
    }
    copied += static_cast<uint64_t>(read);
  }
  QString why;
  char after = 0;
  if (copied != row.length || file.Read(&after, 1, &why) != 0) {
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
                          const Kernel& front, const QString& output, CompilerDialogue& dialogue) {
  QByteArray kernel;
  for (QString error, concerned; !(error = ReadKernel(front, kernel, concerned)).isEmpty();) {
    if (!RetryStep(dialogue, error, concerned)) {
      return {WriteOutcome::Failed};
    }
  }
  // The program can be built again at any time, so it is not forced to the disk before the
  // rename: that would make a build take about twice as long as writing its bytes.
  ReplacingFile file(output);
  QString why = file.Open();
  if (why.isEmpty()) {
    why = file.Write({kernel.constData(), static_cast<size_t>(kernel.size())});
  }
  if (why.isEmpty()) {
    why = file.Write(indexText);
  }
  if (!why.isEmpty()) {
    return {RetryStep(dialogue, why, output) ? WriteOutcome::Again : WriteOutcome::Failed};
  }
  std::vector<char> buffer(kCopyChunk);
  for (qsizetype i = 0; i < static_cast<qsizetype>(rows.size()); ++i) {
    const MeasuredRow& row = rows[i];
    const qint64 start = file.Size();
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
      if (choice == ErrorChoice::Abort || !file.TruncateTo(start).isEmpty()) {
        return {WriteOutcome::Failed};
      }
    }
  }
  why = file.Commit(ReplacingFile::Durability::Unsynced, 0755);
  if (!why.isEmpty()) {
    return {RetryStep(dialogue, why, output) ? WriteOutcome::Again : WriteOutcome::Failed};
  }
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
  if (!IsPlainFileName(exeName)) {
    return QStringLiteral("実行形式ファイル名「%1」はフォルダを含まないファイル名にしてください。")
        .arg(ShortName(exeName));
  }
  // The name is line 1 of the project file, a field that a double quote or blanks at either end
  // would cut short; it takes what any row of the file takes besides.
  if (exeName.contains(u'"') || exeName.trimmed() != exeName) {
    return QStringLiteral(
               "実行形式ファイル名「%1」はプロジェクトファイルに書けません。\n"
               "ダブルクォートと前後の空白は使えません。")
        .arg(ShortName(exeName));
  }
  return ProjectNameProblem(exeName);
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

namespace {

// The rows measured and their index text, ready to be written.
struct ProgramPlan {
  std::vector<MeasuredRow> rows;
  std::string indexText;
};

// Checks the executable name and puts the top script last, dropping empty rows. Returns the top
// script's row, or nothing when the build ends here (told through the dialogue).
std::optional<QString> PrepareRows(QStringList& rows, const QString& exeName,
                                   CompilerDialogue& dialogue) {
  const QString refused = ExeNameProblem(exeName);
  if (!refused.isEmpty()) {
    dialogue.Tell(refused);
    return std::nullopt;
  }
  if (!MoveTopScriptLast(rows)) {
    dialogue.Tell(MissingTopScriptMessage());
    return std::nullopt;
  }
  rows.removeAll(QString());
  return rows.last();
}

// Measures the rows and plans the index. Nothing when the build ends here (told through the
// dialogue).
std::optional<ProgramPlan> PlanProgram(QStringList& rows, const QString& projectFolder,
                                       const QString& topScript, CompilerDialogue& dialogue,
                                       uint64_t* padding) {
  std::optional<std::vector<MeasuredRow>> measured = MeasureRows(rows, projectFolder, dialogue);
  if (!measured) {
    return std::nullopt;
  }
  if (rows.isEmpty() || rows.last() != topScript) {
    dialogue.Tell(MissingTopScriptMessage());
    return std::nullopt;
  }
  // The program finds its files by name whatever the letter case, so two different files whose
  // names differ only in case would stand for one (two names of one file are harmless).
  QHash<QString, const MeasuredRow*> byFolded;
  for (const MeasuredRow& row : *measured) {
    const QString name = FileNameOfPath(row.row);
    const MeasuredRow*& seen = byFolded[name.toCaseFolded()];
    if (seen != nullptr &&
        QFileInfo(seen->path).canonicalFilePath() != QFileInfo(row.path).canonicalFilePath()) {
      dialogue.Tell(
          QStringLiteral("「%1」と「%2」は大文字と小文字の違いしかないため、"
                         "プログラムの中で区別できません。どちらかの名前を変えてください。")
              .arg(FileNameOfPath(seen->row), name));
      return std::nullopt;
    }
    seen = &row;
  }
  const BoundIndexPlan plan = BuildFileIndex(*measured);
  switch (plan.refusal) {
    case BoundRefusal::None:
      return ProgramPlan{std::move(*measured), plan.indexText};
    case BoundRefusal::TooLittleData: {
      const uint64_t missing = kDataAreaMustExceed + 1 - plan.dataLength;
      if (padding == nullptr) {
        dialogue.Tell(TooLittleDataMessage());
      } else if (dialogue.OfferPadding(TooLittleDataMessage(), missing)) {
        *padding = missing;
      }
      break;
    }
    case BoundRefusal::IndexTooLong:
      dialogue.Tell(TooManyFilesMessage());
      break;
    case BoundRefusal::BadName:
      dialogue.Tell(plan.problem);
      break;
  }
  return std::nullopt;
}

// A dialogue that writes nothing down but what the build would say: each refusal, and each file
// that could not be measured (which is then left out, so that the rest is checked too).
class CollectingDialogue : public CompilerDialogue {
 public:
  ErrorChoice AskAboutError(const QString& description, const QString& currentName) override {
    problems.append(ErrorMessageText(description, currentName));
    return ErrorChoice::Ignore;
  }
  void Tell(const QString& text) override { problems.append(text); }
  bool OfferPadding(const QString& text, uint64_t) override {
    problems.append(text);
    return false;
  }

  QStringList problems;
};

}  // namespace

QStringList CompileProblems(QStringList rows, const QString& projectFolder,
                            const QString& exeName) {
  CollectingDialogue dialogue;
  if (const std::optional<QString> topScript = PrepareRows(rows, exeName, dialogue)) {
    PlanProgram(rows, projectFolder, *topScript, dialogue, nullptr);
  }
  return dialogue.problems;
}

bool Compile(QStringList& rows, const QString& projectFolder, const QString& exeName,
             const Kernel& kernel, CompilerDialogue& dialogue, uint64_t* padding) {
  const std::optional<QString> topScript = PrepareRows(rows, exeName, dialogue);
  if (!topScript) {
    return false;
  }
  for (;;) {
    const std::optional<ProgramPlan> plan =
        PlanProgram(rows, projectFolder, *topScript, dialogue, padding);
    if (!plan) {
      return false;
    }
    const WriteOutcome outcome =
        WriteProgram(plan->rows, plan->indexText, kernel, projectFolder + exeName, dialogue);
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
