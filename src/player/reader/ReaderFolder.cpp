#include "player/reader/ReaderFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "common/Files.h"
#include "common/Paths.h"
#include "platform/Folders.h"
#include "player/engine/BoundProgram.h"
#include "player/engine/PlayerState.h"

namespace {

// A register larger than this is no register of ours: it is read as empty.
constexpr qsizetype kLargestRegister = 4 * 1024 * 1024;

QString Hash(const QByteArray& bytes) {
  return QString::fromLatin1(
      QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

QString ReaderRoot() {
  return WindowsFolder() + QStringLiteral("/reader");
}

QString RegisterPath() {
  return ReaderRoot() + QStringLiteral("/novels.txt");
}

// Where the novel is played from: the bound program file, or the folder of the loose files.
QString Place() {
  return State().BoundMode == 1 ? RunningProgramFile() : QDir(NovelFolder()).absolutePath();
}

// The names and lengths of the novel's files: the bound entries, or the files of the folder.
QString Fingerprint() {
  QByteArray listed;
  if (State().BoundMode == 1) {
    for (const BoundEntry& entry : CurrentBoundProgram().entries) {
      listed += entry.name.toUtf8() + '\t' + QByteArray::number(entry.length) + '\n';
    }
  } else {
    const QFileInfoList files =
        QDir(NovelFolder()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
      listed += file.fileName().toUtf8() + '\t' + QByteArray::number(file.size()) + '\n';
    }
  }
  return Hash(listed);
}

// One line of the register: a novel's name, its last place (hashed) and fingerprint.
struct Entry {
  QString name;
  QString place;
  QString fingerprint;
};

// A name, place or fingerprint as this file writes them: 16 hexadecimal digits. Nothing else is
// taken, so that no line of the register names a folder outside the reader's.
bool IsHash(const QByteArray& field) {
  return field.size() == 16 && std::all_of(field.begin(), field.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::vector<Entry> ReadRegister() {
  std::vector<Entry> entries;
  QByteArray bytes;
  if (!ReadWholeFile(RegisterPath(), bytes).isEmpty() || bytes.size() > kLargestRegister) {
    return entries;
  }
  for (const QByteArray& line : bytes.split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() == 3 && std::all_of(fields.begin(), fields.end(), IsHash)) {
      entries.push_back({QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1]),
                         QString::fromLatin1(fields[2])});
    }
  }
  return entries;
}

// What is known of the novel played now, worked out once for each windows folder and place.
struct Known {
  QString windows;
  QString place;
  QString name;
  bool registered = false;
};

Known& Current() {
  static Known known;
  const QString windows = WindowsFolder();
  const QString place = Hash(Place().toUtf8());
  if (known.windows == windows && known.place == place) {
    return known;
  }
  known = {windows, place, place, false};
  // The files tell a novel first: a copy of a known novel put where another one lay is that
  // copy's novel. Changed files (a rebuild) leave the place.
  const std::vector<Entry> entries = ReadRegister();
  const QString fingerprint = Fingerprint();
  auto found = std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& e) { return e.fingerprint == fingerprint; });
  if (found == entries.end()) {
    found = std::find_if(entries.begin(), entries.end(),
                         [&](const Entry& e) { return e.place == place; });
  }
  if (found != entries.end()) {
    known.name = found->name;
  }
  return known;
}

}  // namespace

QString NovelName() {
  return Current().name;
}

QString ReaderFolder() {
  return ReaderRoot() + u'/' + NovelName();
}

QString MakeReaderFolder() {
  Known& known = Current();
  if (!QDir().mkpath(ReaderFolder())) {
    return QStringLiteral("フォルダ「%1」を作れません。").arg(ShortName(ReaderFolder()));
  }
  if (known.registered) {
    return QString();
  }
  // The novel's line takes its place and the fingerprint of its files now; a line of another
  // novel that held this place goes, since a place holds one novel.
  const Entry now{known.name, known.place, Fingerprint()};
  QByteArray bytes;
  for (const Entry& entry : ReadRegister()) {
    if (entry.name != now.name && entry.place != now.place) {
      bytes += (entry.name + u'\t' + entry.place + u'\t' + entry.fingerprint + u'\n').toLatin1();
    }
  }
  bytes += (now.name + u'\t' + now.place + u'\t' + now.fingerprint + u'\n').toLatin1();
  // A register that cannot be written costs only the finding after a move: the files go to the
  // novel's folder all the same, and the next write tries again.
  known.registered = WriteWholeFile(RegisterPath(), bytes.toStdString()).isEmpty();
  return QString();
}
