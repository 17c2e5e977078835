#include "editor/project/EditorSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUuid>
#include <cstdio>

#include "common/Files.h"

namespace {

const QString kName = QStringLiteral("ZUNTANEDII");

// The files Qt reads for the editor's records: the application's own and the organisation's,
// found without opening either (a store opens its files as it is made).
QStringList StoreFiles() {
  const QString probe = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                  kName + QStringLiteral("-where"), kName)
                            .fileName();
  const QDir base = QFileInfo(QFileInfo(probe).absolutePath()).absoluteDir();
  const QString suffix = u'.' + QFileInfo(probe).suffix();
  return {base.filePath(kName + u'/' + kName + suffix), base.filePath(kName + suffix)};
}

// The first file of the store that exists and is not a regular file: Qt would block for ever on
// a FIFO, and read a device without end. Empty when there is none.
QString UnusableStoreFile() {
  for (const QString& path : StoreFiles()) {
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !info.isFile()) {
      return path;
    }
  }
  return QString();
}

bool StoreUsable() {
  return UnusableStoreFile().isEmpty();
}

// The records at keys ("section/key"), read from one store opened once; empty texts when the
// store cannot be used.
QStringList Read(const QStringList& keys) {
  QStringList values;
  if (!StoreUsable()) {
    values.resize(keys.size());
    return values;
  }
  const QSettings store(QSettings::NativeFormat, QSettings::UserScope, kName, kName);
  for (const QString& key : keys) {
    values.append(store.value(key).toString());
  }
  return values;
}

// Writes the records into a copy of the store's file beside it, reads the copy back under a name
// Qt has not seen (Qt keeps the files it wrote in memory), and only then puts it in place of the
// file: Qt's own writing can replace a file with an empty one when the disk fills up.
void Write(const QList<std::pair<QString, QString>>& records) {
  if (!StoreUsable()) {
    return;
  }
  const QString path = StoreFiles().front();
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QString copy = path + QStringLiteral(".new");
  QByteArray bytes;
  ReadWholeFile(path, bytes);
  if (!WriteWholeFile(copy, bytes.toStdString()).isEmpty()) {
    DeleteFileQuietly(copy);
    return;
  }
  {
    QSettings store(copy, QSettings::IniFormat);
    for (const auto& [key, value] : records) {
      store.setValue(key, value);
    }
  }
  const QString unseen = path + u'.' + QUuid::createUuid().toString(QUuid::Id128);
  bool whole =
      std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(unseen).constData()) == 0;
  if (whole) {
    const QSettings written(unseen, QSettings::IniFormat);
    for (const auto& [key, value] : records) {
      whole = whole && written.value(key).toString() == value;
    }
  }
  if (!whole || std::rename(QFile::encodeName(unseen).constData(),
                            QFile::encodeName(path).constData()) != 0) {
    DeleteFileQuietly(copy);
    DeleteFileQuietly(unseen);
  }
}

}  // namespace

QString SettingsStoreProblem() {
  const QString path = UnusableStoreFile();
  if (path.isEmpty()) {
    return QString();
  }
  return QStringLiteral("設定ファイル「%1」が通常のファイルではないため、設定を読み書きしません。")
      .arg(ShortName(path));
}

QString SettingsFolder() {
  return QFileInfo(StoreFiles().front()).absolutePath();
}

QString ReadLastProject() {
  return Read({QStringLiteral("ContinuingFile/Name")}).front();
}

namespace {

QString RecentKey(int k) {
  return QStringLiteral("RecentProjects/%1").arg(k + 1);
}

// Writes the list of recent projects, with further records; the places it leaves empty are
// written empty.
void WriteRecent(const QStringList& projects, QList<std::pair<QString, QString>> records) {
  for (int k = 0; k < kRecentProjects; ++k) {
    records.append({RecentKey(k), projects.value(k)});
  }
  Write(records);
}

}  // namespace

void WriteLastProject(const QString& projectPath) {
  QStringList recent = ReadRecentProjects();
  recent.removeAll(projectPath);
  recent.prepend(projectPath);
  WriteRecent(recent, {{QStringLiteral("ContinuingFile/Name"), projectPath}});
}

QStringList ReadRecentProjects() {
  QStringList keys;
  for (int k = 0; k < kRecentProjects; ++k) {
    keys.append(RecentKey(k));
  }
  QStringList projects = Read(keys);
  projects.removeAll(QString());
  return projects;
}

void RemoveRecentProject(const QString& projectPath) {
  QStringList recent = ReadRecentProjects();
  recent.removeAll(projectPath);
  WriteRecent(recent, {});
}

EditorFontRecord ReadEditorFont() {
  const QStringList values = Read({QStringLiteral("Font/Name"), QStringLiteral("Font/Size")});
  return {values[0], values[1]};
}

void WriteEditorFont(const EditorFontRecord& font) {
  Write({{QStringLiteral("Font/Name"), font.name}, {QStringLiteral("Font/Size"), font.size}});
}

EditorViewRecord ReadEditorView() {
  const QStringList values =
      Read({QStringLiteral("View/LineNumbers"), QStringLiteral("View/WordWrap")});
  return {values[0] != QLatin1String("0"), values[1] == QLatin1String("1")};
}

void WriteEditorView(const EditorViewRecord& view) {
  const auto text = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
  Write({{QStringLiteral("View/LineNumbers"), text(view.lineNumbers)},
         {QStringLiteral("View/WordWrap"), text(view.wordWrap)}});
}

EditorWindowRecord ReadEditorWindow() {
  const QStringList values = Read({QStringLiteral("Window/Width"), QStringLiteral("Window/Height"),
                                   QStringLiteral("Window/Maximized")});
  EditorWindowRecord record{values[0].toInt(), values[1].toInt(), values[2] == QLatin1String("1")};
  // A size that is not two whole positive numbers is no size at all.
  if (record.width <= 0 || record.height <= 0) {
    record.width = 0;
    record.height = 0;
  }
  return record;
}

void WriteEditorWindow(const EditorWindowRecord& window) {
  Write({{QStringLiteral("Window/Width"), QString::number(window.width)},
         {QStringLiteral("Window/Height"), QString::number(window.height)},
         {QStringLiteral("Window/Maximized"),
          window.maximized ? QStringLiteral("1") : QStringLiteral("0")}});
}
