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

}  // namespace

QString ProgramFolder() {
  QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  folder = QFileInfo(folder).absolutePath();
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
    if (i + 1 == parts.size()) {
      return {dir.filePath(entry), QString()};
    }
    if (!dir.cd(entry)) {
      return {dir.filePath(relative.section(u'/', static_cast<int>(i))), QString()};
    }
  }
  return {QString(), QStringLiteral("ファイル名「%1」はファイルを指していません。").arg(name)};
}

bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(u'/') && !name.contains(u'\\');
}
