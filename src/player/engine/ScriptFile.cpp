/*
 * Loads a script into the player's line cells and starts play at a chosen line; FileChangeTo is
 * the script command that does this with its name and line arguments.
 */
#include "player/engine/ScriptFile.h"

#include "common/Cp932.h"
#include "common/Files.h"
#include "player/engine/Commands.h"
#include "player/engine/Jumps.h"
#include "player/engine/NovelFiles.h"
#include "player/engine/PlayParts.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"

void LoadScriptFile(const QString& name, double startLine) {
  const QString path = NovelFilePath(name);
  // Loose files are named by their whole path; a bound file's path is the temporary file's.
  const QString shown = State().BoundMode == 1 ? name : path;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    throw ScriptError(QStringLiteral("スクリプトファイル「%1」を開けません。").arg(shown));
  }
  const QStringList lines = SplitLines(DecodeScript(*bytes).text);
  // kLastLine is 5000, so a file of exactly 5000 lines passes; with n = 5000, cell 5000 stays
  // empty, the end text goes to cell 5001 and the end command to cell 5002, the last of the 5003
  // cells.
  if (lines.size() > PlayerState::kLastLine) {
    throw ScriptError(
        QStringLiteral("スクリプトファイル「%1」は %2 行あります。読み込めるのは 5000 行までです。")
            .arg(shown)
            .arg(lines.size()));
  }
  PlayerState& s = State();
  // Every cell up to 5000 is rewritten, so no line of a longer earlier script is left behind its
  // end marks.
  for (int i = 0; i <= PlayerState::kLastLine; ++i) {
    s.ScriptLines[i] = i < lines.size() ? lines[i] : QString();
  }
  const qsizetype n = lines.size();
  // Cell n was left empty by the loop above, so the end text follows an empty cell.
  s.ScriptLines[n + 1] = kEndText;
  s.ScriptLines[n + 2] = kEndCommand;
  JumpToLine(startLine);
  if (const auto clearBuffers = ThePlayParts().clearBuffers) {
    clearBuffers();
  }
  s.ScriptName = name;
}

void FileChangeTo(const Args& a) {
  LoadScriptFile(a.Text(0), a.Number(1));
}
