/*
 * Moves the editing window's text between memory and disk: reading decodes the bytes as a script
 * and joins the lines with \n; writing turns \n into CR LF, adds a final break and encodes CP932.
 * OpenFileBytes keeps the bytes last read or written, which ChangedOnDisk compares with the disk.
 */
#include "editor/project/TextFiles.h"

#include "common/Cp932.h"
#include "common/Files.h"
#include "editor/project/PathNames.h"

namespace {

// The first character of text that CP932 cannot store, with its line number (from 1); an
// empty text when every character can be stored.
QString UnstorableCharacter(const QString& text, int* line) {
  // Searching line by line gives the 1-based line of the first character CP932 lacks.
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString character = FirstCharacterCp932Lacks(lines[i]);
    if (!character.isEmpty()) {
      *line = static_cast<int>(i + 1);
      return character;
    }
  }
  return QString();
}

}  // namespace

TextFileRead ReadTextFile(EditorState& state, const QString& path) {
  // A path ending in a separator returns the default: not opened, empty text, no error.
  if (FileNameOfPath(path).isEmpty()) {
    return {};
  }
  QByteArray read;
  if (const QString why = ReadWholeFile(path, read); !why.isEmpty()) {
    return {false, QString(),
            QStringLiteral("ファイル「%1」を読み込めません。\n%2").arg(ShortName(path), why)};
  }
  const std::string bytes = read.toStdString();
  // The state changes only after a successful read, so a failure leaves it as it was.
  state.TextFileOpen = true;
  state.CurrentFile = FileNameOfPath(path);
  state.OpenFileBytes = bytes;
  return {true, SplitLines(DecodeScript(bytes).text).join(u'\n'), QString()};
}

QString WriteCp932TextFile(const QString& path, const QString& fileText, std::string* written) {
  std::string bytes = EncodeCp932(fileText);
  // Encoding then decoding exposes characters CP932 lacks; the message names the first one and its
  // line.
  if (DecodeCp932(bytes) != fileText) {
    int line = 0;
    const QString unstorable = UnstorableCharacter(fileText, &line);
    if (!unstorable.isEmpty()) {
      return QStringLiteral(
                 "ファイル「%1」を保存できません。\n%2 "
                 "行目の文字「%3」はシフトJISで保存できません。")
          .arg(ShortName(path))
          .arg(line)
          .arg(unstorable);
    }
  }
  const QString why = WriteWholeFile(path, bytes);
  if (!why.isEmpty()) {
    return QStringLiteral("ファイル「%1」を保存できません。\n%2").arg(ShortName(path), why);
  }
  if (written != nullptr) {
    *written = std::move(bytes);
  }
  return QString();
}

QString WriteTextFile(EditorState& state, const QString& path, const QString& text) {
  if (!state.TextFileOpen) {
    return QString();
  }
  QString fileText = text;
  // Example: "a\nb" becomes "a\r\nb\r\n", restoring the final break the read dropped.
  fileText.replace(u'\n', QStringLiteral("\r\n"));
  fileText += QStringLiteral("\r\n");
  std::string written;
  const QString why = WriteCp932TextFile(path, fileText, &written);
  if (why.isEmpty()) {
    state.CurrentFile = FileNameOfPath(path);
    state.OpenFileBytes = std::move(written);
  }
  return why;
}

bool ChangedOnDisk(const EditorState& state, const QString& path) {
  QByteArray bytes;
  return state.TextFileOpen && ReadWholeFile(path, bytes).isEmpty() &&
         bytes.toStdString() != state.OpenFileBytes;
}
