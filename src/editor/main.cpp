// zuntaedit: the editor. Its command line picks what runs: with no argument the start dialog,
// with a project file the editing window on that project; the options below run without a
// window.
#include <QString>
#include <QStringList>
#include <iostream>

#include "common/ProgramTexts.h"
#include "editor/check/CheckCommand.h"
#include "editor/compile/BuildCommand.h"
#include "editor/project/EditorSettings.h"
#include "editor/ui/EditorApp.h"

namespace {

// Status of a command line that cannot be used, as other programs on the system use it.
constexpr int kUsageStatus = 2;

// What --help prints, one text per option, so that each option's line is translated on its own;
// a command line that cannot be used prints it too.
QString UsageText() {
  return ProgramText("zuntaedit",
                     "使い方: zuntaedit [PROJECT.QRX]\n"
                     "       zuntaedit --check PROJECT.QRX\n"
                     "       zuntaedit --build PROJECT.QRX [--exe NAME] [--pad] [--lean]\n"
                     "\n"
                     "  PROJECT.QRX            "
                     "そのプロジェクトの編集画面を開きます（なければ起動画面）\n") +
         ProgramText(
             "zuntaedit",
             "  --check PROJECT.QRX    スクリプトをチェックし、見つけたことを「ファイル:行: "
             "内容」の形で\n"
             "                         1 件 1 行で表示します。エラーがあれば終了コードは 1 "
             "です\n") +
         ProgramText("zuntaedit",
                     "  --build PROJECT.QRX    "
                     "プロジェクトをひとつのプログラムにまとめます（起動はしません）\n") +
         ProgramText("zuntaedit", "    --exe NAME           まとめるプログラムの名前\n") +
         ProgramText("zuntaedit",
                     "    --pad                "
                     "ファイルの合計が小さすぎるとき、足りない大きさのダミーファイルを\n"
                     "                         作ってプロジェクトに追加します\n") +
         ProgramText(
             "zuntaedit",
             "    --lean               プレイヤーだけを前に付けた小さいプログラムにします（ZUNTA "
             "が\n"
             "                         インストールされたシステム用）。付けなければ、プレイヤーと\n"
             "                         "
             "それが使うライブラリ・フォント・音色を持ち、何も入っていない\n"
             "                         Linux デスクトップで動くプログラムになります\n") +
         ProgramText("zuntaedit", "  --help                 この説明を表示します\n") +
         ProgramText("zuntaedit", "  --version              版を表示します\n");
}

int Help(const QStringList&) {
  std::cout << UsageText().toStdString();
  return 0;
}

int Version(const QStringList&) {
  std::cout << "zuntaedit " ZUNTA_VERSION "\n";
  return 0;
}

// The options that run without a window, each with what runs it on the arguments after it.
const struct {
  const char* option;
  int (*run)(const QStringList& arguments);
} kCommands[] = {
    {"--help", Help},
    {"--version", Version},
    {"--check", RunCheckCommand},
    {"--build", RunBuildCommand},
};

}  // namespace

int main(int argc, char** argv) {
  if (const QString problem = SettingsStoreProblem(); !problem.isEmpty()) {
    std::cerr << "zuntaedit: " << problem.toStdString() << std::endl;
  }
  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  if (!arguments.isEmpty()) {
    for (const auto& command : kCommands) {
      if (arguments[0] == QLatin1String(command.option)) {
        return command.run(arguments.mid(1));
      }
    }
    if (arguments[0].startsWith(QLatin1String("-")) || arguments.size() > 1) {
      std::cerr << "zuntaedit: "
                << ProgramText("zuntaedit", "%1 は使えない引数です。")
                       .arg(arguments.join(u' '))
                       .toStdString()
                << "\n\n"
                << UsageText().toStdString();
      return kUsageStatus;
    }
  }
  return RunEditor(argc, argv, arguments.value(0));
}
