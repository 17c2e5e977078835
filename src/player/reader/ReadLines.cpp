#include "player/reader/ReadLines.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include "player/reader/SaveSlots.h"

namespace {

QString ReadLinesPath() {
  return ReaderFolder() + QStringLiteral("/read-lines.txt");
}

QString Key(const QString& script, int line) {
  return script + u'\t' + QString::number(line);
}

// The lines read, from the novel's file the first time they are asked for.
QSet<QString>& Read() {
  static QSet<QString> read;
  static QString loadedFrom;
  if (loadedFrom != ReadLinesPath()) {
    loadedFrom = ReadLinesPath();
    read.clear();
    QFile file(loadedFrom);
    if (file.open(QIODevice::ReadOnly)) {
      for (const QByteArray& entry : file.readAll().split('\n')) {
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
  return Read().contains(Key(script, line));
}

// A line that cannot be appended is only not remembered: play goes on.
void MarkLineRead(const QString& script, int line) {
  const QString key = Key(script, line);
  if (Read().contains(key)) {
    return;
  }
  Read().insert(key);
  QDir().mkpath(ReaderFolder());
  QFile file(ReadLinesPath());
  if (file.open(QIODevice::Append)) {
    file.write((key + u'\n').toUtf8());
  }
}
