#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& NovelFolderSetting() {
  static QString folder;
  return folder;
}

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
// exist is judged by the deepest folder of it that does.
bool StaysInside(const QString& folder, const QString& path) {
  const QString inside = QFileInfo(folder).canonicalFilePath();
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

ResolvedPath Outside(const QString& name) {
  return {QString(), QStringLiteral("ファイル名「%1」はフォルダの外を指しています。").arg(name)};
}

}  // namespace

QString PlayerFolder() {
  QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  folder = QFileInfo(folder).absolutePath();
  while (folder.size() > 1 && folder.endsWith(u'/')) {
    folder.chop(1);
  }
  return folder;
}

QString NovelFolder() {
  const QString& folder = NovelFolderSetting();
  return folder.isEmpty() ? PlayerFolder() : folder;
}

void SetNovelFolder(const QString& folder) {
  NovelFolderSetting() = QDir(folder).absolutePath();
}

QString WindowsFolder() {
  QString folder = qEnvironmentVariable("ZUNTA_WINDOWS_DIR");
  if (folder.isEmpty()) {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty()) {
      data = QDir::homePath() + QStringLiteral("/.local/share");
    }
    folder = data + QStringLiteral("/zunta");
  }
  QDir().mkpath(folder);
  return QDir(folder).absolutePath();
}

ResolvedPath ResolveInFolder(const QString& folder, const QString& name) {
  QString relative = name;
  relative.replace(u'\\', u'/');
  if (relative.isEmpty()) {
    return {QString(), QStringLiteral("ファイル名が空です。")};
  }
  // The system would cut the name at a NUL character and open another file.
  if (relative.contains(QChar(0))) {
    return {QString(), QString()};
  }
  if (relative.startsWith(u'/') || (relative.size() >= 2 && relative[1] == u':')) {
    return {QString(), QStringLiteral("ファイル名「%1」は絶対パスです。").arg(name)};
  }
  QDir dir(folder);
  const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    if (part == QLatin1String("..")) {
      return Outside(name);
    }
    if (part == QLatin1String(".")) {
      continue;
    }
    const QString entry = FindEntry(dir, part);
    if (i + 1 == parts.size() || !dir.cd(entry)) {
      const QString path = i + 1 == parts.size()
                               ? dir.filePath(entry)
                               : dir.filePath(relative.section(u'/', static_cast<int>(i)));
      return StaysInside(folder, path) ? ResolvedPath{path, QString()} : Outside(name);
    }
  }
  return {QString(), QStringLiteral("ファイル名「%1」はファイルを指していません。").arg(name)};
}

bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(u'/') && !name.contains(u'\\');
}
