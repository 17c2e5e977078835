#include "editor/project/EditorSettings.h"

#include <QSettings>

namespace {

QSettings Store() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZUNTANEDII"),
                   QStringLiteral("ZUNTANEDII"));
}

QString Read(const QString& section, const QString& key) {
  return Store().value(section + u'/' + key).toString();
}

void Write(const QString& section, const QString& key, const QString& value) {
  QSettings store = Store();
  store.setValue(section + u'/' + key, value);
}

}  // namespace

QString ReadLastProject() {
  return Read(QStringLiteral("ContinuingFile"), QStringLiteral("Name"));
}

void WriteLastProject(const QString& projectPath) {
  Write(QStringLiteral("ContinuingFile"), QStringLiteral("Name"), projectPath);
}

EditorFontRecord ReadEditorFont() {
  return {Read(QStringLiteral("Font"), QStringLiteral("Name")),
          Read(QStringLiteral("Font"), QStringLiteral("Size"))};
}

void WriteEditorFont(const EditorFontRecord& font) {
  Write(QStringLiteral("Font"), QStringLiteral("Name"), font.name);
  Write(QStringLiteral("Font"), QStringLiteral("Size"), font.size);
}
