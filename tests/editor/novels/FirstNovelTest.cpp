#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/project/EditorSettings.h"
#include "editor/ui/EditorFixture.h"
#include "editor/ui/NewTextEntries.h"

namespace {

std::string DataFile(const QString& name) {
  return ReadWholeFile(QStringLiteral(ZUNTA_BIN_DIR "/") + name).value_or("<missing>");
}

// A new author's first steps, and an author who asks for a new novel where one exists: the start
// dialog with its new-novel OK connected and the editor's real data files.
class FirstNovelTest : public EditorFixture {
 protected:
  FirstNovelTest() {
    state_.ProgramFolder = QStringLiteral(ZUNTA_BIN_DIR);
    offered_ = QDir::homePath() + QStringLiteral("/ZUNTAProjects");
    QDir(offered_).removeRecursively();  // a new account has no such folder
  }
  ~FirstNovelTest() override { QDir(offered_).removeRecursively(); }

  QString offered_;
};

// No last project: the dialog starts on the new-novel frame, Enter makes the novel in the offered
// folder, which is made for it, and the editing window opens its top script ready for typing.
TEST_F(FirstNovelTest, EnterOnTheFirstStartMakesANovelAndOpensItsTopScript) {
  StartDialog start(state_);
  ConnectNewNovel(start);
  EXPECT_TRUE(start.NewNovelOption()->isChecked());
  EXPECT_TRUE(start.NewNovelFrame()->isVisibleTo(&start));
  EXPECT_FALSE(start.ContinueFrame()->isVisibleTo(&start));
  start.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&start));
  QTest::keyClick(&start, Qt::Key_Return);
  EXPECT_TRUE(modals_.Texts().isEmpty()) << modals_.Texts().join(u'\n').toStdString();
  EXPECT_EQ(start.result(), QDialog::Accepted);
  EXPECT_EQ(ReadWholeFile(offered_ + QStringLiteral("/top.txt")),
            DataFile(QStringLiteral("hinagata.txt")));
  EXPECT_EQ(ReadWholeFile(offered_ + QStringLiteral("/black.gif")),
            DataFile(QStringLiteral("black.gif")));
  EXPECT_EQ(state_.ProjectPath, offered_ + QStringLiteral("/Untitled.QRX"));

  EditingWindow window(state_, &start);
  window.show();
  window.OpenChosenProject();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(window.Text1()->isEnabled());
  EXPECT_EQ(window.Text1()->toPlainText() + QStringLiteral("\n"),
            DecodeCp932(DataFile(QStringLiteral("hinagata.txt")))
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_EQ(state_.CurrentFile, QStringLiteral("top.txt"));
  EXPECT_TRUE(window.Text1()->hasFocus());
  EXPECT_EQ(window.List1()->currentIndex().data().toString(), QStringLiteral("top.txt"));
}

// A folder that cannot be made (a file stands in its way) is named, and nothing is written.
TEST_F(FirstNovelTest, AFolderThatCannotBeMadeIsNamed) {
  Write(QStringLiteral("taken"), "a file");
  StartDialog start(state_);
  ConnectNewNovel(start);
  start.NewNovelFileNameBox()->setText(Path(QStringLiteral("taken/sub/novel.QRX")));
  start.show();
  modals_.Answer(QMessageBox::Ok);
  start.MakeNewNovelButton()->click();
  EXPECT_TRUE(start.isVisible());
  ASSERT_EQ(modals_.Texts().size(), 1);
  EXPECT_TRUE(modals_.Texts()[0].contains(Path(QStringLiteral("taken/sub"))))
      << modals_.Texts()[0].toStdString();
  EXPECT_EQ(Read(QStringLiteral("taken")), "a file");
  EXPECT_TRUE(state_.ProjectPath.isEmpty());
}

// Ctrl+P over a project whose path the new-novel frame holds, then Enter at every step: the
// author's script, picture, names and program name all stay, and the project is open again.
TEST_F(FirstNovelTest, ANewNovelOverTheOpenProjectAnsweredWithEnterKeepsEveryFile) {
  WriteNovelFile(QStringLiteral("top.txt"), "my story\r\n");
  WriteNovelFile(QStringLiteral("black.gif"), "my picture");
  WriteNovelFile(QStringLiteral("b.txt"), "more\r\n");
  Open({QStringLiteral("top.txt"), QStringLiteral("bg.jpg"), QStringLiteral("b.txt")});
  ConnectNewNovel(*start_);
  const std::string project = ReadNovelFile(QStringLiteral("p.QRX"));
  modals_.Then<StartDialog>([this](StartDialog* start) {
    start->NewNovelOption()->click();
    start->NewNovelFileNameBox()->setText(ProjectPath());
    // Pressed once this step has returned, so that the questions it brings are answered.
    QTimer::singleShot(0, start, [start] { QTest::keyClick(start, Qt::Key_Return); });
  });
  modals_.PressEnter();
  modals_.PressEnter();
  window_->BackToStartAction()->trigger();
  EXPECT_TRUE(modals_.Done());
  EXPECT_EQ(
      modals_.Texts(),
      QStringList(
          {QStringLiteral("%1top.txt は既にあります。置き換えますか？").arg(ProjectFolder()),
           QStringLiteral("%1black.gif は既にあります。置き換えますか？").arg(ProjectFolder())}));
  EXPECT_EQ(ReadNovelFile(QStringLiteral("top.txt")), "my story\r\n");
  EXPECT_EQ(ReadNovelFile(QStringLiteral("black.gif")), "my picture");
  EXPECT_EQ(ReadNovelFile(QStringLiteral("p.QRX")), project);
  EXPECT_EQ(state_.ExeName, QStringLiteral("Novel.EXE"));
  EXPECT_EQ(state_.ProjectFiles, QStringList({"top.txt", "bg.jpg", "b.txt"}));
  EXPECT_FALSE(start_->isVisible());
  EXPECT_EQ(Text(), QStringLiteral("my story"));
}

// A new novel named over a file that is no project file stops before anything is written.
TEST_F(FirstNovelTest, ANewNovelOverAFileThatIsNoProjectWritesNothing) {
  Write(QStringLiteral("notes.QRX"), "just one line\r\n");
  StartDialog start(state_);
  ConnectNewNovel(start);
  start.NewNovelFileNameBox()->setText(Path(QStringLiteral("notes.QRX")));
  start.show();
  modals_.Answer(QMessageBox::Ok);
  start.MakeNewNovelButton()->click();
  EXPECT_EQ(modals_.Texts(), QStringList{QStringLiteral("読み込みエラーです")});
  EXPECT_TRUE(start.isVisible());
  EXPECT_EQ(Read(QStringLiteral("notes.QRX")), "just one line\r\n");
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("top.txt"))));
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("black.gif"))));
}

}  // namespace
