#include "common/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The entry of dir whose name equals part ignoring letter case; an exact match wins.
QString FindEntry(const QDir& dir, const QString& part) {
  if (QFileInfo::exists(dir.filePath(part))) {
    return part;
  }
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
      return entry;
    }
  }
  return part;
}

// Whether path, with every link in it resolved, lies inside the folder. A path that does not
// exist is judged by the deepest folder of it that does; in a folder that does not exist there is
// no link to leave it by.
bool StaysInside(const QString& folder, const QString& path) {
  const QString inside = QFileInfo(folder).canonicalFilePath();
  if (inside.isEmpty() && !QFileInfo(folder).isSymLink()) {
    return true;
  }
  QFileInfo info(path);
  while (!info.exists() && !info.isSymLink()) {
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath()) {
      return false;
    }
    info = QFileInfo(parent);
  }
  // A dangling link points nowhere inside.
  const QString target = info.canonicalFilePath();
  return !inside.isEmpty() && !target.isEmpty() &&
         (target == inside || target.startsWith(inside + u'/') || inside == QLatin1String("/"));
}

}  // namespace

QString RunningProgramFile() {
  static const QString file = [] {
    const QString named = qEnvironmentVariable("ZUNTA_PROGRAM_FILE");
    qunsetenv("ZUNTA_PROGRAM_FILE");
    return QFileInfo(named.isEmpty() ? QStringLiteral("/proc/self/exe") : named)
        .canonicalFilePath();
  }();
  return file;
}

QString ProgramFolder() {
  QString folder = QFileInfo(RunningProgramFile()).absolutePath();
  while (folder.size() > 1 && folder.endsWith(u'/')) {
    folder.chop(1);
  }
  return folder;
}

QString NameOutsideFolder(const QString& name) {
  QString relative = name;
  relative.replace(u'\\', u'/');
  if (relative.isEmpty()) {
    return QStringLiteral("ファイル名が空です。");
  }
  if (relative.startsWith(u'/') || (relative.size() >= 2 && relative[1] == u':')) {
    return QStringLiteral("ファイル名「%1」は絶対パスです。").arg(name);
  }
  if (relative.split(u'/').contains(QLatin1String(".."))) {
    return QStringLiteral("ファイル名「%1」はフォルダの外を指しています。").arg(name);
  }
  return QString();
}

ResolvedPath ResolveInFolder(const QString& folder, const QString& name) {
  // The system would cut the name at a NUL character and open another file.
  if (name.contains(QChar(0))) {
    return {QString(), QString()};
  }
  const QString refused = NameOutsideFolder(name);
  if (!refused.isEmpty()) {
    return {QString(), refused};
  }
  QString relative = name;
  relative.replace(u'\\', u'/');
  QDir dir(folder);
  const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    if (part == QLatin1String(".")) {
      continue;
    }
    const QString entry = FindEntry(dir, part);
    if (i + 1 == parts.size() || !dir.cd(entry)) {
      const QString path = i + 1 == parts.size()
                               ? dir.filePath(entry)
                               : dir.filePath(relative.section(u'/', static_cast<int>(i)));
      if (!StaysInside(folder, path)) {
        return {QString(),
                QStringLiteral("ファイル名「%1」はフォルダの外を指しています。").arg(name)};
      }
      return {path, QString()};
    }
  }
  return {QString(), QStringLiteral("ファイル名「%1」はファイルを指していません。").arg(name)};
}

bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(u'/') && !name.contains(u'\\');
}
