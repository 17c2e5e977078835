#include "common/ProgramTexts.h"

#include <QTranslator>

namespace {

// The English translation, loaded once on first use; empty under a Japanese locale.
QTranslator& Translation() {
  static QTranslator* const translation = [] {
    auto* loaded = new QTranslator;
    if (!ReaderReadsJapanese()) {
      // Built into the program from translations/zunta_en.ts.
      (void)loaded->load(QStringLiteral(":/translations/zunta_en.qm"));
    }
    return loaded;
  }();
  return *translation;
}

}  // namespace

bool ReaderReadsJapanese() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) {
      return value.startsWith(QLatin1String("ja"));
    }
  }
  return false;
}

QString ProgramText(const char* context, const char* japanese) {
  const QString translated = Translation().translate(context, japanese);
  return translated.isEmpty() ? QString::fromUtf8(japanese) : translated;
}
