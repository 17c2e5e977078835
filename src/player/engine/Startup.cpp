#include "player/engine/Startup.h"

#include <QDir>
#include <QFileInfo>

#include "common/ProgramTexts.h"
#include "platform/Folders.h"

namespace {

constexpr QLatin1String kTopScript("top.txt");

// The script to start with in a folder when its "top.txt" is there, else the other name.
QString TopScriptOr(const QString& folder, const QString& otherwise) {
  const ResolvedPath top = ResolveInFolder(folder, kTopScript);
  return QFileInfo(top.path).isFile() ? QStringLiteral("Top.txt") : otherwise;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  CommandLine line;
  bool options = true;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!options || !argument.startsWith(u'-') || argument.size() == 1) {
      line.words.append(argument);
    } else if (argument == QLatin1String("--")) {
      options = false;
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      line.help = true;
    } else if (argument == QLatin1String("--version")) {
      line.version = true;
    } else if (argument == QLatin1String("--root") && i + 1 < arguments.size()) {
      line.root = arguments[++i];
    } else if (argument.startsWith(QLatin1String("--root="))) {
      line.root = argument.mid(7);
    } else if (argument == QLatin1String("--root")) {
      line.refused = ProgramText("zunta", "--root の後にフォルダがありません。");
    } else if (line.refused.isEmpty()) {
      line.refused = ProgramText("zunta", "知らないオプションです: %1").arg(argument);
    }
  }
  return line;
}

QString UsageText() {
  // One text per option, so that each option's line is translated on its own.
  return ProgramText("zunta",
                     "使い方: zunta [オプション] [スクリプト | フォルダ]\n"
                     "ノベルを再生します。\n"
                     "\n"
                     "  スクリプト        最初のスクリプトファイル。今いるフォルダからのパスで、\n"
                     "                    そのファイルのフォルダがノベルのフォルダになります。\n"
                     "  フォルダ          そのフォルダの \"top.txt\" から再生します。\n"
                     "  どちらもなければ、プレイヤーと同じフォルダの \"top.txt\" を再生し、\n"
                     "  それもなければ最初のスクリプトを尋ねます。\n"
                     "\n"
                     "オプション:\n") +
         ProgramText("zunta",
                     "  --root フォルダ   ノベルのフォルダ。スクリプトはその中の名前で、\n"
                     "                    そこに \"top.txt\" があればそれが先です。\n") +
         ProgramText("zunta", "  -h, --help        この使い方を表示して終わります。\n") +
         ProgramText("zunta", "  --version         バージョンを表示して終わります。\n") +
         ProgramText("zunta",
                     "  --                これより後はオプションではなくスクリプトの名前です。\n");
}

StartupChoice ChooseFirstScript(const CommandLine& line) {
  StartupChoice choice;
  QString commandLine = line.words.join(u' ');
  if (!line.root.isEmpty()) {
    choice.novelFolder = line.root;
    choice.firstScript = TopScriptOr(line.root, commandLine);
    return choice;
  }
  if (commandLine.isEmpty()) {
    choice.firstScript = TopScriptOr(PlayerFolder(), QString());
    return choice;
  }
  commandLine.replace(u'\\', u'/');
  const QFileInfo path(QDir::current(), QDir::cleanPath(commandLine));
  if (path.isDir()) {
    choice.novelFolder = QDir::cleanPath(path.absoluteFilePath());
    choice.firstScript = kTopScript;
  } else {
    choice.novelFolder = QDir::cleanPath(path.absolutePath());
    choice.firstScript = path.fileName();
  }
  return choice;
}
