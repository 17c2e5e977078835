#include "player/reader/ReadLines.h"

#include <QBitArray>
#include <QHash>
#include <algorithm>
#include <charconv>

#include "common/Files.h"
#include "player/engine/PlayerState.h"
#include "player/reader/ReaderFolder.h"

// In memory the lines read are one bit a line of each script, so that they take what the novel
// has, however long the file has grown: a line named twice, a line outside a script's range and
// anything that is no such entry count for nothing. A file holding more than its lines once is
// written anew holding them once, so that the next run reads only that.

namespace {

// A novel has no more script files than a project holds files, nor a script more lines than
// the player reads; entries beyond count for nothing.
constexpr qsizetype kMostScripts = 10000;
constexpr int kLines = PlayerState::kScriptCells;
// No entry is longer: a longer line of the file is none.
constexpr qsizetype kLongestEntry = 4096;

QString ReadLinesPath() {
  return ReaderFolder() + QStringLiteral("/read-lines.txt");
}

QByteArray Entry(const QByteArray& script, int line) {
  return script + '\t' + QByteArray::number(line) + '\n';
}

// The lines read, by script (as UTF-8), of the file they were read from.
struct ReadMarks {
  QString path;
  QHash<QByteArray, QBitArray> scripts;

  // Marks the line; false when it was marked already or cannot be.
  bool Mark(const QByteArray& script, int line) {
    if (line < 0 || line >= kLines) {
      return false;
    }
    auto found = scripts.find(script);
    if (found == scripts.end()) {
      if (scripts.size() >= kMostScripts) {
        return false;
      }
      // A copy of its own: the name may point into the buffer being read.
      found = scripts.insert(QByteArray(script.constData(), script.size()), QBitArray(kLines));
    }
    if (found->testBit(line)) {
      return false;
    }
    found->setBit(line);
    return true;
  }

  // Takes one line of the file; returns the bytes it takes in the file written anew.
  qint64 Take(const char* begin, const char* end) {
    const char* tab = std::find(begin, end, '\t');
    int line = -1;
    if (tab == end || std::from_chars(tab + 1, end, line).ptr != end ||
        !Mark(QByteArray::fromRawData(begin, tab - begin), line)) {
      return 0;
    }
    return (end - begin) + 1;
  }

  // Reads the file piece by piece. Returns whether it holds more than its lines once.
  bool Load() {
    RegularFileReader file;
    if (!file.Open(path).isEmpty()) {
      return false;
    }
    qint64 total = 0;
    qint64 kept = 0;
    QByteArray pending;
    bool overlong = false;
    char buffer[64 * 1024];
    QString why;
    for (qint64 count; (count = file.Read(buffer, sizeof buffer, &why)) > 0;) {
      total += count;
      const char* at = buffer;
      const char* end = buffer + count;
      for (const char* newline; (newline = std::find(at, end, '\n')) != end; at = newline + 1) {
        if (pending.isEmpty()) {
          kept += overlong ? 0 : Take(at, newline);
        } else if (!overlong) {
          pending.append(at, newline - at);
          kept += Take(pending.constData(), pending.constData() + pending.size());
        }
        pending.clear();
        overlong = false;
      }
      if (!overlong) {
        pending.append(at, end - at);
        if (pending.size() > kLongestEntry) {
          pending.clear();
          overlong = true;
        }
      }
    }
    // A last line without its line end (a write cut short) is taken, and ended when written anew.
    if (!overlong && !pending.isEmpty()) {
      kept += Take(pending.constData(), pending.constData() + pending.size());
    }
    return why.isEmpty() && kept != total;
  }

  // Writes the file anew with each line read once. A failure leaves the file as it was.
  void Rewrite() const {
    ReplacingFile file(path);
    QString why = file.Open();
    for (auto script = scripts.begin(); why.isEmpty() && script != scripts.end(); ++script) {
      for (int line = 0; why.isEmpty() && line < kLines; ++line) {
        if (script->testBit(line)) {
          why = file.Write(Entry(script.key(), line).toStdString());
        }
      }
    }
    if (why.isEmpty()) {
      file.Commit(ReplacingFile::Durability::Synced);
    }
  }
};

// The lines read in the novel, from its file the first time they are asked for.
ReadMarks& Read() {
  static ReadMarks marks;
  const QString path = ReadLinesPath();
  if (marks.path != path) {
    marks = {path, {}};
    if (marks.Load()) {
      marks.Rewrite();
    }
  }
  return marks;
}

}  // namespace

bool IsLineRead(const QString& script, int line) {
  const ReadMarks& marks = Read();
  const auto found = marks.scripts.constFind(script.toUtf8());
  return found != marks.scripts.constEnd() && line >= 0 && line < kLines && found->testBit(line);
}

// A line that cannot be appended is only not remembered: play goes on.
void MarkLineRead(const QString& script, int line) {
  ReadMarks& marks = Read();
  const QByteArray name = script.toUtf8();
  if (!marks.Mark(name, line) || !MakeReaderFolder().isEmpty()) {
    return;
  }
  AppendToFile(marks.path, Entry(name, line).toStdString());
}
