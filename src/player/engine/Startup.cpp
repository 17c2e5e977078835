/*
 * Turns the player's arguments into options and words, gives the usage text, and picks the novel
 * folder and first script. ReadCommandLine runs first, and ChooseFirstScript then reads its
 * result. Only the first reason for refusal is kept, except that a --root or --line with no value
 * after it overwrites an earlier reason.
 */
#include "player/engine/Startup.h"

#include <QDir>
#include <QFileInfo>

#include "common/ProgramTexts.h"
#include "platform/Folders.h"
#include "player/engine/PlayerState.h"

namespace {

constexpr QLatin1String kTopScript("top.txt");

// The script to start with in a folder when its "top.txt" is there, else the other name.
QString TopScriptOr(const QString& folder, const QString& otherwise) {
  const ResolvedPath top = ResolveInFolder(folder, kTopScript);
  // Only a regular file counts. The result is the fixed name "Top.txt", a name inside the folder,
  // not the resolved path.
  return QFileInfo(top.path).isFile() ? QStringLiteral("Top.txt") : otherwise;
}

// The line --line names: a whole number from 1 to the last line play runs. Sets why it cannot be
// used when it is not one.
void ReadFirstLine(const QString& text, CommandLine& line) {
  bool number = false;
  const int value = text.toInt(&number);
  if (number && value >= 1 && value <= PlayerState::kLastLine + 1) {
    line.firstLine = value;
  } else if (line.refused.isEmpty()) {
    line.refused = ProgramText("zunta", "--line の行番号は 1 から %1 までの整数です: %2")
                       .arg(PlayerState::kLastLine + 1)
                       .arg(text);
  }
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  CommandLine line;
  bool options = true;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Words are everything after "--", anything not starting with '-', and a lone "-".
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
      // mid(7) skips the seven characters of "--root=", as it does for "--line=" below.
      line.root = argument.mid(7);
    } else if (argument == QLatin1String("--root")) {
      line.refused = ProgramText("zunta", "--root の後にフォルダがありません。");
    } else if (argument == QLatin1String("--line") && i + 1 < arguments.size()) {
      ReadFirstLine(arguments[++i], line);
    } else if (argument.startsWith(QLatin1String("--line="))) {
      ReadFirstLine(argument.mid(7), line);
    } else if (argument == QLatin1String("--line")) {
      line.refused = ProgramText("zunta", "--line の後に行番号がありません。");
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
         ProgramText(
             "zunta",
             "  --line 行番号     最初のスクリプトをその行（1 から数えます）から再生します。\n"
             "                    --root と一緒なら、名前のスクリプトが \"top.txt\" "
             "より先です。\n") +
         ProgramText("zunta", "  -h, --help        この使い方を表示して終わります。\n") +
         ProgramText("zunta", "  --version         バージョンを表示して終わります。\n") +
         ProgramText("zunta",
                     "  --                これより後はオプションではなくスクリプトの名前です。\n");
}

StartupChoice ChooseFirstScript(const CommandLine& line) {
  StartupChoice choice;
  // Words are joined with single blanks, so a path the shell split at spaces comes back whole,
  // though runs of blanks become one.
  QString commandLine = line.words.join(u' ');
  if (!line.root.isEmpty()) {
    choice.novelFolder = line.root;
    const bool startsInside = line.firstLine > 0 && !commandLine.isEmpty();
    choice.firstScript = startsInside ? commandLine : TopScriptOr(line.root, commandLine);
    return choice;
  }
  if (commandLine.isEmpty()) {
    // With no words and no --root: top.txt beside the player, else an empty name, which leaves the
    // choice to the dialog.
    choice.firstScript = TopScriptOr(PlayerFolder(), QString());
    return choice;
  }
  // Backslashes become slashes so that QDir reads Windows-style separators.
  commandLine.replace(u'\\', u'/');
  // A relative path is taken from the current folder; an absolute path stands as it is.
  const QFileInfo path(QDir::current(), QDir::cleanPath(commandLine));
  if (path.isDir()) {
    choice.novelFolder = QDir::cleanPath(path.absoluteFilePath());
    choice.firstScript = kTopScript;
  } else {
    // absolutePath is the file's folder. For example "novel/a.txt" from /x gives folder /x/novel
    // and script a.txt; a missing file is treated the same way.
    choice.novelFolder = QDir::cleanPath(path.absolutePath());
    choice.firstScript = path.fileName();
  }
  return choice;
}
