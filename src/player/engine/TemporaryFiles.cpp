#include "player/engine/TemporaryFiles.h"

#include <QDir>

#include "common/Files.h"
#include "platform/FileLock.h"
#include "platform/Folders.h"
#include "player/engine/ScriptError.h"

namespace {

// The temporary files this player has taken: the Windows folder they belong to, their folder
// and the lock that marks them taken.
struct TakenFolder {
  QString windows;
  QString folder;
  FileLock lock;
};

TakenFolder& Taken() {
  static TakenFolder taken;
  return taken;
}

// The folder of the temporary files numbered n, and the lock that marks them taken.
QString NumberedFolder(const QString& windows, int n) {
  return n == 0 ? windows : windows + QStringLiteral("/.zunta-run-%1").arg(n);
}
QString NumberedLock(const QString& windows, int n) {
  return n == 0 ? windows + QStringLiteral("/.zunta-run.lock")
                : windows + QStringLiteral("/.zunta-run-%1.lock").arg(n);
}

// Removes the numbered folders that no running player holds: those of programs that were killed.
void RemoveLeftOverFolders(const QString& windows) {
  const QStringList names = QDir(windows).entryList({QStringLiteral(".zunta-run-*")},
                                                    QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
  for (const QString& name : names) {
    bool number = false;
    const int n = name.mid(11).toInt(&number);
    FileLock lock;
    if (number && n > 0 && lock.TryLock(NumberedLock(windows, n)) == FileLock::Outcome::Taken) {
      QDir(NumberedFolder(windows, n)).removeRecursively();
    }
  }
}

void GiveUp(TakenFolder& taken) {
  if (taken.folder != taken.windows) {
    QDir().rmdir(taken.folder);
  }
  taken.lock.Release();
  taken.windows.clear();
  taken.folder.clear();
}

}  // namespace

QString TemporaryFolder() {
  TakenFolder& taken = Taken();
  const QString windows = WindowsFolder();
  if (!taken.folder.isEmpty() && taken.windows == windows) {
    return taken.folder;
  }
  GiveUp(taken);
  taken.windows = windows;
  for (int n = 0;; ++n) {
    const FileLock::Outcome outcome = taken.lock.TryLock(NumberedLock(windows, n));
    if (outcome == FileLock::Outcome::HeldElsewhere) {
      continue;
    }
    // A folder where no lock can be made cannot take the files either: writing them says so.
    taken.folder = outcome == FileLock::Outcome::Taken ? NumberedFolder(windows, n) : windows;
    QDir().mkpath(taken.folder);
    return taken.folder;
  }
}

QString WriteTemporaryFile(const QString& name, const std::string& bytes) {
  const QString path = ResolveInFolder(TemporaryFolder(), name).path;
  const QString why = WriteWholeFile(path, bytes);
  if (!why.isEmpty()) {
    throw ScriptError(QStringLiteral("一時ファイル「%1」を書き込めません: %2").arg(path, why));
  }
  return path;
}

QString CopyToTemporaryFile(const QString& source, const QString& name) {
  const std::optional<std::string> bytes = ReadWholeFile(source);
  if (!bytes) {
    throw ScriptError(QStringLiteral("ファイル「%1」を読み込めません。").arg(source));
  }
  return WriteTemporaryFile(name, *bytes);
}

void DeleteTemporaryFile(const QString& name) {
  DeleteFileQuietly(ResolveInFolder(TemporaryFolder(), name).path);
}

void DeleteTemporaryFiles() {
  for (const QLatin1String name :
       {QLatin1String("zunta.dmy"), QLatin1String("zunta.mid"), QLatin1String("zunta.wav")}) {
    DeleteTemporaryFile(name);
  }
  const QString windows = Taken().windows;
  GiveUp(Taken());
  RemoveLeftOverFolders(windows);
}
