/*
 * Splits a path at its last slash or backslash into folder and name.
 */
#include "editor/project/PathNames.h"

namespace {

qsizetype LastSeparator(const QString& path) {
  // Each search gives -1 when absent, so -1 means neither occurs.
  return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

}  // namespace

QString FolderOfPath(const QString& path) {
  const qsizetype last = LastSeparator(path);
  if (last < 0 || last == path.size() - 1) {
    return QString();
  }
  QString folder = path.left(last + 1);
  folder.replace(u'\\', u'/');
  return folder;
}

QString FileNameOfPath(const QString& path) {
  return path.mid(LastSeparator(path) + 1);
}
