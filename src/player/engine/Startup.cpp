#include "player/engine/Startup.h"

#include <QFileInfo>

#include "platform/Folders.h"

StartupChoice ChooseFirstScript(const QStringList& arguments) {
  StartupChoice choice;
  QStringList words;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--root") && i + 1 < arguments.size()) {
      choice.novelFolder = arguments[++i];
    } else {
      words.append(arguments[i]);
    }
  }
  const QString commandLine = words.join(u' ');
  QString normalized = commandLine;
  normalized.replace(u'\\', u'/');
  const qsizetype slash = normalized.lastIndexOf(u'/');
  if (slash >= 0) {
    const QString folder = normalized.left(slash);
    choice.novelFolder = folder.isEmpty() ? QStringLiteral("/") : folder;
    choice.firstScript = normalized.mid(slash + 1);
    return choice;
  }
  const QString folder = choice.novelFolder.isEmpty() ? PlayerFolder() : choice.novelFolder;
  const ResolvedPath top = ResolveInFolder(folder, QStringLiteral("top.txt"));
  if (QFileInfo(top.path).isFile()) {
    choice.firstScript = QStringLiteral("Top.txt");
  } else {
    choice.firstScript = commandLine;
  }
  return choice;
}
