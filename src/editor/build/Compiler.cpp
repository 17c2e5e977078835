/*
 * Builds the program file from a list of project rows. Compile checks the output name and puts the
 * top script last, then repeats a pass until it succeeds or is refused: MeasureRows resolves and
 * measures each row, BuildFileIndex plans the index from file names and lengths, and WriteProgram
 * writes the kernel, the index text and the scrambled contents. Each error goes to the dialogue,
 * whose Retry, Ignore or Abort decides whether the pass repeats, drops a row or stops. rows is
 * changed in place by these steps, and the top script has to remain its last entry for a build to
 * go on.
 */
#include "editor/build/Compiler.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

// A regular file gives its size. Something that exists but is not a file gets a fixed message.
// Otherwise the file is opened read-only only so that its errorString describes why it cannot be
// reached.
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
  // Again repeats the whole pass, measuring included. LeaveOut drops rows[row]. MeasureRows pushes
  // rows in order and removes the ignored ones, so an index into the measured rows is also an
  // index into Compile's rows.
  enum { Written, Failed, Again, LeaveOut } what;
  qsizetype row = -1;  // the row to leave out
};

// Asks about an error of a step that can only be tried again: Retry gives true.
bool RetryStep(CompilerDialogue& dialogue, const QString& description, const QString& name) {
  // Ignore and Abort both give false, so a step that cannot be left out treats Ignore as Abort.
  return dialogue.AskAboutError(description, name) == ErrorChoice::Retry;
}

// Writes the kernel, the index text and every row's stored contents to a temporary file beside
// output, and renames it into place with the execute bit once the whole program is written.
WriteOutcome WriteProgram(const std::vector<MeasuredRow>& rows, const std::string& indexText,
                          const QString& kernelPath, const QString& output,
                          CompilerDialogue& dialogue) {
  QByteArray kernel;
  // Reads the kernel again as long as the user picks Retry. Any other choice ends the build.
  for (QString error; !(error = ReadWholeFile(kernelPath, kernel)).isEmpty();) {
    if (!RetryStep(dialogue, error, kernelPath)) {
      return {WriteOutcome::Failed};
    }
  }
  // QSaveFile writes to a temporary file and replaces output only on commit. Each early return
  // leaves output untouched, because an uncommitted QSaveFile is discarded.
  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly) || file.write(kernel) != kernel.size() ||
      file.write(indexText.data(), static_cast<qint64>(indexText.size())) !=
          static_cast<qint64>(indexText.size())) {
    return {RetryStep(dialogue, file.errorString(), output) ? WriteOutcome::Again
                                                            : WriteOutcome::Failed};
  }
  for (qsizetype i = 0; i < static_cast<qsizetype>(rows.size()); ++i) {
    const MeasuredRow& row = rows[i];
    QByteArray contents;
    for (;;) {
      QString error = ReadWholeFile(row.path, contents);
      // The index text was planned from the measured lengths, so contents of any other length
      // would not match it and are treated as an error.
      if (error.isEmpty() && static_cast<uint64_t>(contents.size()) != row.length) {
        error = QStringLiteral("ファイルの長さが測ったときから変わりました。");
      }
      if (error.isEmpty()) {
        break;
      }
      // Retry reads the file again. Ignore returns LeaveOut, so Compile drops the row, measures
      // again and plans a new index without it.
      const ErrorChoice choice = dialogue.AskAboutError(error, row.row);
      if (choice == ErrorChoice::Ignore) {
        return {WriteOutcome::LeaveOut, i};
      }
      if (choice == ErrorChoice::Abort) {
        return {WriteOutcome::Failed};
      }
    }
    // Only the rows' contents are scrambled, in place. The kernel and the index text go out as
    // they were read and planned.
    ScrambleEntry(std::span<char>(contents.data(), static_cast<size_t>(contents.size())));
    if (file.write(contents) != contents.size()) {
      return {RetryStep(dialogue, file.errorString(), output) ? WriteOutcome::Again
                                                              : WriteOutcome::Failed};
    }
  }
  file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                      QFileDevice::ExeGroup | QFileDevice::ExeOther);
  // commit is what moves the finished file into place. If it fails, the temporary file is dropped
  // and Retry repeats the whole pass.
  if (!file.commit()) {
    return {RetryStep(dialogue, file.errorString(), output) ? WriteOutcome::Again
                                                            : WriteOutcome::Failed};
  }
  return {WriteOutcome::Written};
}

// Measures every row inside the project folder. A row that leads outside the folder is refused;
// a row that cannot be measured brings up the error message, and Ignore leaves it out of rows.
// Nothing when the build ends here.
std::optional<std::vector<MeasuredRow>> MeasureRows(QStringList& rows, const QString& folder,
                                                    CompilerDialogue& dialogue) {
  std::vector<MeasuredRow> measured;
  // i advances only after a row is measured. After Retry the same row is tried again; after Ignore
  // the next row moves down into index i.
  for (qsizetype i = 0; i < rows.size();) {
    const ResolvedPath resolved = ResolveInFolder(folder, rows[i]);
    // A name that cannot be resolved inside the folder is only reported, with no retry, and it
    // ends the build.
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

// Only the file-name part of each row's own text and its measured length go into the plan. The
// resolved path is not used here.
BoundIndexPlan BuildFileIndex(const std::vector<MeasuredRow>& rows) {
  std::vector<BoundFileSize> files;
  files.reserve(rows.size());
  for (const MeasuredRow& row : rows) {
    files.push_back({FileNameOfPath(row.row), row.length});
  }
  return PlanBoundIndex(files);
}

// The last row whose file name is "top.txt" in any letter case wins. Only when there is none does
// a second pass search from the end for a row merely ending in "TOP.TXT", so ["x/mytop.txt",
// "a.txt"] picks index 0.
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
  // Rows after top shift up by one, keeping their order.
  rows.move(top, rows.size() - 1);
  return true;
}

bool Compile(QStringList& rows, const QString& projectFolder, const QString& exeName,
             const QString& kernelPath, CompilerDialogue& dialogue) {
  // The name is appended straight to the project folder to form the output path, so it must not
  // carry a folder.
  if (!IsPlainFileName(exeName)) {
    dialogue.Tell(
        QStringLiteral("実行形式ファイル名「%1」はフォルダを含まないファイル名にしてください。")
            .arg(exeName));
    return false;
  }
  if (!MoveTopScriptLast(rows)) {
    dialogue.Tell(MissingTopScriptMessage());
    return false;
  }
  // The chosen top row cannot be empty, because an empty name never ends in "TOP.TXT". It
  // therefore stays last after empty rows are removed.
  rows.removeAll(QString());
  const QString topScript = rows.last();
  for (;;) {
    const std::optional<std::vector<MeasuredRow>> measured =
        MeasureRows(rows, projectFolder, dialogue);
    if (!measured) {
      return false;
    }
    // The top script may have been dropped by Ignore, while measuring or while writing, so it is
    // checked again on every pass.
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
      // A row left out while writing makes the next pass measure everything again and plan a new
      // index.
      case WriteOutcome::LeaveOut:
        rows.removeAt(outcome.row);
        break;
    }
  }
}
