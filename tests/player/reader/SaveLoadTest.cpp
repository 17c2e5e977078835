#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QToolButton>
#include <cstdlib>

#include "player/engine/MainLoop.h"
#include "player/reader/ReaderFixture.h"
#include "player/reader/SaveSlots.h"
#include "player/reader/SlotFile.h"
#include "player/sound/Music.h"

namespace {

class SaveLoadTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    for (const char* name : {"bg.jpg", "chara.bmp", "town.mid"}) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(ZUNTA_SOURCE_DIR "/samples/demo/") + name,
                              NovelPath() + u'/' + QLatin1String(name)));
    }
    // Pictures, a sprite, a transition, music and variables, then a text wait at index 11.
    WriteScript("top.txt", {
                               QStringLiteral("<SetCaption:保存のテスト:>"),
                               "<PlayBGM:town.mid:>",
                               "<Image Load:bg.jpg:>",
                               "<Image Draw:0:0:640:480:0:0:>",
                               "<Splite Load:chara.bmp:>",
                               "<Splite Draw:500:270:96:96:>",
                               "<SetFlag:7:-2.5:>",
                               QStringLiteral("<AutoSetStr:3:途中の値:>"),
                               "<SetFontColor:255:255:255:>",
                               "<Image Update:3:>",
                               QStringLiteral("最初のページの言葉です。"),
                               QStringLiteral("保存したところの次の行。"),
                               "<SetFlag:8:1:>",
                               "<Jump to:5000:>",
                           });
    WriteScript("other.txt", {QStringLiteral("別の話を待つ"), "<SetFlag:9:1:>", "<Jump to:5000:>"});
  }

  // Plays a script; steps run one by one once play stands at a wait.
  int Play(const QString& script, const std::vector<std::function<void()>>& steps) {
    return RunAtWaits(
        [script] {
          EXPECT_EQ(LoadFirstScript(script), QString());
          RunPlay();
        },
        steps);
  }

  // Clicks a bar button that opens the slot page, and in that page the slot.
  void ThroughSlotPage(const QString& button, int slot) {
    AnswerModal([slot](QWidget* page) {
      auto* target = page->findChild<QToolButton*>(
          QStringLiteral("Slot%1").arg(slot, 2, 10, QLatin1Char('0')));
      ASSERT_NE(target, nullptr);
      QTest::mouseClick(target, Qt::LeftButton);
    });
    ClickButton(button);
  }

  // In a player process of its own (this test program, running only SaveInThisProcess on this
  // test's folders): plays top.txt to its text wait, saves into slot 1 and keeps the screen as it
  // was, then ends.
  void SaveInAnotherProcess() {
    QProcess saver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZUNTA_TEST_SAVER_NOVEL"), NovelPath());
    environment.insert(QStringLiteral("ZUNTA_TEST_SAVER_WINDOWS"), WindowsPath());
    saver.setProcessEnvironment(environment);
    saver.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SaveLoadTest.SaveInThisProcess")});
    ASSERT_TRUE(saver.waitForFinished(120000));
    ASSERT_EQ(saver.exitCode(), 0) << saver.readAllStandardOutput().toStdString();
  }
};

// The saving half of the tests below, run by them in a process of its own.
TEST_F(SaveLoadTest, SaveInThisProcess) {
  const QString novel = qEnvironmentVariable("ZUNTA_TEST_SAVER_NOVEL");
  if (novel.isEmpty()) {
    GTEST_SKIP() << "run by the tests that load";
  }
  SetNovelFolder(novel);
  qputenv("ZUNTA_WINDOWS_DIR", qgetenv("ZUNTA_TEST_SAVER_WINDOWS"));
  const QString screen = qEnvironmentVariable("ZUNTA_TEST_SAVER_WINDOWS") + "/screen.png";
  Play(QStringLiteral("top.txt"), {[&] { ThroughSlotPage(QStringLiteral("セーブ"), 1); },
                                   [&] {
                                     ASSERT_EQ(State().CurrentLine, 9);
                                     ASSERT_TRUE(Surfaces().Fore.Image().save(screen, "PNG"));
                                     std::_Exit(testing::Test::HasFailure() ? 1 : 0);
                                   }});
}

TEST_F(SaveLoadTest, ASavedTextWaitLoadsInAFreshProcessExactly) {
  SaveInAnotherProcess();
  ASSERT_TRUE(QFile::exists(SlotPath(1)));
  ASSERT_TRUE(ReadSlot(1).has_value());
  const QImage saved(WindowsPath() + QStringLiteral("/screen.png"));
  ASSERT_FALSE(saved.isNull());

  // This process has played nothing of top.txt: it plays another script and loads at its wait.
  State().Flags[7] = 99;
  int stepsDone =
      Play(QStringLiteral("other.txt"),
           {[&] { ThroughSlotPage(QStringLiteral("ロード"), 1); },
            [&] {
              const PlayerState& s = State();
              EXPECT_EQ(Surfaces().Fore.Image().convertToFormat(QImage::Format_RGB32),
                        saved.convertToFormat(QImage::Format_RGB32));
              MovePointer(QPoint(300, 300));
              EXPECT_EQ(Window()->grab().toImage().convertToFormat(QImage::Format_RGB32),
                        saved.convertToFormat(QImage::Format_RGB32));
              EXPECT_EQ(s.Flags[7], -2.5);
              EXPECT_EQ(s.StrFlags[3], QStringLiteral("途中の値"));
              EXPECT_EQ(s.CurrentLine, 9);
              EXPECT_EQ(s.ScriptName, QStringLiteral("top.txt"));
              EXPECT_EQ(s.InputArrived, 0);
              EXPECT_EQ(Window()->windowTitle(), QStringLiteral("保存のテスト"));
              EXPECT_EQ(MusicName(), QStringLiteral("town.mid"));
              EXPECT_EQ(Window()->size(), QSize(640, 480));
              Click(Qt::LeftButton);
            },
            [&] { Click(Qt::LeftButton); }});
  // Play went on from the saved wait: the two lines after it, then the end.
  EXPECT_EQ(stepsDone, 3);
  EXPECT_EQ(State().Flags[8], 1);
  EXPECT_EQ(State().Flags[9], 0);
  EXPECT_EQ(State().CurrentLine, 5000);
}

TEST_F(SaveLoadTest, ADamagedSlotSaysSoAndTheOthersStayUsable) {
  SaveInAnotherProcess();
  QByteArray whole;
  {
    QFile file(SlotPath(1));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    whole = file.readAll();
  }
  // Cut short, one byte changed deep inside, and not a slot at all.
  QByteArray flipped = whole;
  flipped[flipped.size() - 100] = static_cast<char>(flipped[flipped.size() - 100] ^ 0x5a);
  const std::vector<QByteArray> damaged = {whole.left(whole.size() / 2), flipped,
                                           QByteArray("not a slot")};
  for (size_t i = 0; i < damaged.size(); ++i) {
    const int slot = static_cast<int>(i) + 2;
    QFile file(SlotPath(slot));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged[i]);
    file.close();
    EXPECT_FALSE(ReadSlot(slot).has_value()) << slot;
  }
  EXPECT_EQ(ReadSlotContents(2).kind, SlotContents::Kind::Damaged);
  EXPECT_EQ(ReadSlotContents(4).kind, SlotContents::Kind::Damaged);
  EXPECT_EQ(ReadSlotContents(5).kind, SlotContents::Kind::Empty);
  EXPECT_EQ(ReadSlotContents(1).kind, SlotContents::Kind::Saved);
  EXPECT_EQ(ReadSlotContents(1).summary.words, QStringLiteral("最初のページの言葉です。"));

  // Loading slot 2 leaves the slot page open and play waiting; slot 1 then loads.
  Play(QStringLiteral("other.txt"),
       {[&] {
          AnswerModal([](QWidget* page) {
            QTest::mouseClick(page->findChild<QToolButton*>("Slot02"), Qt::LeftButton);
            EXPECT_TRUE(page->isVisible());
            QTest::mouseClick(page->findChild<QToolButton*>("Slot01"), Qt::LeftButton);
          });
          ClickButton(QStringLiteral("ロード"));
        },
        [&] {
          EXPECT_EQ(State().ScriptName, QStringLiteral("top.txt"));
          EXPECT_EQ(State().CurrentLine, 9);
          Click(Qt::LeftButton);
        },
        [&] { Click(Qt::LeftButton); }});
  EXPECT_EQ(State().Flags[8], 1);
}

TEST_F(SaveLoadTest, SaveAndLoadAreOfferedOnlyAtAWait) {
  ShowBar();
  EXPECT_FALSE(Button(QStringLiteral("セーブ"))->isEnabled());
  EXPECT_TRUE(Button(QStringLiteral("全画面"))->isEnabled());
  Play(QStringLiteral("other.txt"), {[&] {
         ShowBar();
         EXPECT_TRUE(Button(QStringLiteral("セーブ"))->isEnabled());
         EXPECT_TRUE(Button(QStringLiteral("ロード"))->isEnabled());
         Click(Qt::LeftButton);
       }});
  // Play has ended.
  ShowBar();
  EXPECT_FALSE(Button(QStringLiteral("セーブ"))->isEnabled());
  EXPECT_FALSE(Button(QStringLiteral("ロード"))->isEnabled());
}

}  // namespace
