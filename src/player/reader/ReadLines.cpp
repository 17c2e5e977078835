#include "player/reader/ReadLines.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include "common/Files.h"
#include "player/reader/SaveSlots.h"

namespace {

QString ReadLinesPath() {
  return ReaderFolder() + QStringLiteral("/read-lines.txt");
}

QString Key(const QString& script, int line) {
  return script + u'\t' + QString::number(line);
}

// The lines read in the novel whose file is path, from that file the first time they are asked
// for there.
QSet<QString>& Read(const QString& path) {
  static QSet<QString> read;
  static QString loadedFrom;
  if (loadedFrom != path) {
    loadedFrom = path;
    read.clear();
    if (const std::optional<std::string> bytes = ReadWholeFile(path)) {
      for (const QByteArray& entry : QByteArray::fromStdString(*bytes).split('\n')) {
        if (!entry.isEmpty()) {
          read.insert(QString::fromUtf8(entry));
        }
      }
    }
  }
  return read;
}

}  // namespace

bool IsLineRead(const QString& script, int line) {
  return Read(ReadLinesPath()).contains(Key(script, line));
}

// A line that cannot be appended is only not remembered: play goes on.
void MarkLineRead(const QString& script, int line) {
  const QString path = ReadLinesPath();
  QSet<QString>& read = Read(path);
  const QString key = Key(script, line);
  if (read.contains(key)) {
    return;
  }
  read.insert(key);
  QDir().mkpath(ReaderFolder());
  QFile file(path);
  if (file.open(QIODevice::Append)) {
    file.write((key + u'\n').toUtf8());
  }
}
