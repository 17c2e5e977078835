#include <gmock/gmock.h>

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <set>

#include "editor/check/ProjectCheck.h"
#include "editor/compile/CompileAndRun.h"
#include "editor/compile/Compiler.h"
#include "editor/compile/ScriptedDialogue.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/ProjectFixture.h"
#include "editor/ui/ModalScript.h"
#include "editor/ui/NewTexts.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "player/PlayerWindow.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/WindowGeometry.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Writes what the reader has seen to standard error, each fact once.
void Report(const std::string& fact) {
  static std::set<std::string> reported;
  if (reported.insert(fact).second) {
    std::cerr << "SEEN " << fact << std::endl;
  }
}

// Whether the visible picture holds a pixel of the colour.
bool ForeShows(QRgb colour) {
  const QImage& fore = Surfaces().Fore.Image();
  for (int y = 0; y < fore.height(); ++y) {
    for (int x = 0; x < fore.width(); ++x) {
      if ((fore.pixel(x, y) & 0xFFFFFF) == colour) {
        return true;
      }
    }
  }
  return false;
}

// Plays the novel in folder from its "top.txt" in the player's own window, as the player program
// does: a click whenever play waits, the row choice in every choice list. Play can end only
// through the player's own end, which ends the process; a return is reported as a fault.
[[noreturn]] void PlayToTheEnd(const QString& folder, const QString& windows, int choice) {
  SetNovelFolder(folder);
  qputenv("ZUNTA_WINDOWS_DIR", windows.toUtf8());
  PlayerWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::_Exit(4);
  }
  PreparePlay();
  QTimer reader;
  reader.setInterval(40);
  QObject::connect(&reader, &QTimer::timeout, [&window, choice] {
    Report("caption " + window.windowTitle().toStdString());
    Report(State().StepTextMode != 0 ? "step text on" : "step text off");
    if (ForeShows(0xFFFFFF)) {
      Report("white text");
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
      auto* list = modal->findChild<QListWidget*>(QStringLiteral("List1"));
      auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Command1"));
      if (list == nullptr || ok == nullptr || list->count() <= choice) {
        std::cerr << "UNEXPECTED WINDOW " << modal->windowTitle().toStdString() << std::endl;
        std::_Exit(5);
      }
      Report("choice of " + std::to_string(list->count()));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(choice)).center());
      ok->click();
      return;
    }
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(300, 300));
  });
  reader.start();
  if (!LoadFirstScript(QStringLiteral("top.txt")).isEmpty()) {
    std::_Exit(6);
  }
  window.ChangeWindowSize(639, 479);
  RunPlay();
  std::cerr << "PLAY RETURNED" << std::endl;
  std::_Exit(3);
}

class NewNovelPlaysTest : public ProjectFixture {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(QDir(Folder()).mkpath(QStringLiteral("windows")));
  }

  void Play(int choice, const testing::Matcher<const std::string&>& seen) {
    EXPECT_EXIT(PlayToTheEnd(Folder(), Path(QStringLiteral("windows")), choice),
                testing::ExitedWithCode(0), AllOf(seen, Not(HasSubstr("行目"))));
  }

  EditorState state_;
};

TEST_F(NewNovelPlaysTest, TheTemplatePlaysToItsEnd) {
  ASSERT_TRUE(
      MakeNewNovel(state_, nullptr, Path(QStringLiteral("novel.QRX")), NewTextKind::Template));
  Play(0, AllOf(HasSubstr("SEEN caption 新規ノベル"), HasSubstr("SEEN white text")));
}

TEST_F(NewNovelPlaysTest, TheWizardsScriptPlaysToItsEndWithEitherChoice) {
  for (int choice : {0, 1}) {
    ModalScript modals;
    if (choice == 1) {
      modals.Answer(QMessageBox::Yes);  // replace the first run's "top.txt"
    }
    modals.Then<QDialog>([](QDialog* font) { font->accept(); });
    modals.Then<QDialog>([](QDialog* detail) { detail->accept(); });
    if (choice == 1) {
      modals.Answer(QMessageBox::Yes);  // and its "black.gif"
    }
    ASSERT_TRUE(
        MakeNewNovel(state_, nullptr, Path(QStringLiteral("novel.QRX")), NewTextKind::Wizard));
    Play(choice, AllOf(HasSubstr("SEEN caption 新規ノベル"), HasSubstr("SEEN choice of 2"),
                       HasSubstr(choice == 1 ? "SEEN step text on" : "SEEN step text off")));
  }
}

// A new novel, made from the template or by the wizard, checks clean but for its small size,
// builds on its first F5 with the one question of the dummy file answered Yes, and the program,
// copied alone into an empty folder, plays to its end on an X display with real key strokes.
TEST_F(NewNovelPlaysTest, NewNovelsBuildOnTheFirstTryAndPlayAloneToTheEnd) {
  for (const NewTextKind kind : {NewTextKind::Template, NewTextKind::Wizard}) {
    const QString name =
        kind == NewTextKind::Template ? QStringLiteral("template") : QStringLiteral("wizard");
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(QDir(Folder()).mkpath(name + QStringLiteral("/reader")));
    EditorState state;
    ModalScript modals;
    if (kind == NewTextKind::Wizard) {
      modals.Then<QDialog>([](QDialog* font) { font->accept(); });
      modals.Then<QDialog>([](QDialog* detail) { detail->accept(); });
    }
    ASSERT_TRUE(MakeNewNovel(state, nullptr, Path(name + QStringLiteral("/novel.QRX")), kind));
    RebuildFileList(state);
    for (const Finding& finding : CheckProject(state)) {
      EXPECT_EQ(finding.kind, FindingKind::BuildRefusal) << FormatFinding(finding).toStdString();
    }
    ScriptedDialogue dialogue;
    dialogue.pad = true;
    const CompileAndRunOutcome outcome = CompileAndRun(state, dialogue);
    ASSERT_TRUE(outcome.succeeded) << dialogue.told.join(u'\n').toStdString();
    EXPECT_EQ(dialogue.told, QStringList{TooLittleDataMessage()});
    EXPECT_TRUE(CheckProject(state).empty());
    const QString program = Path(name + QStringLiteral("/reader/novel"));
    ASSERT_TRUE(QFile::copy(outcome.program, program));
    QProcess play;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("ZUNTA_WINDOWS_DIR"), Path(QStringLiteral("windows")));
    play.setProcessEnvironment(environment);
    // A display number of its own: "xvfb-run -a" in a test running beside this one could pick
    // the same number at the same moment, and then the two would share one display.
    play.start(
        QStringLiteral("xvfb-run"),
        {QStringLiteral("-n"), QString::number(150 + QCoreApplication::applicationPid() % 100),
         QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24 -noreset"),
         QStringLiteral("bash"),
         QStringLiteral(ZUNTA_SOURCE_DIR "/tests/editor/compile/play-to-end.sh"), program});
    ASSERT_TRUE(play.waitForFinished(180000));
    EXPECT_EQ(play.exitCode(), 0) << play.readAllStandardError().toStdString();
  }
}

}  // namespace
