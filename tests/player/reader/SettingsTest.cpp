/*
 * Tests the reader's settings dialog on the ReaderTest fixture. Each test either answers the modal
 * dialog or saves or applies a ReaderSettings directly. To answer the dialog, it sets the named
 * sliders and check boxes and presses OK or Cancel. It then checks live play (volumes, auto delay,
 * full screen, step-text timing, unread skipping) and what LoadReaderSettings returns afterwards.
 * The answer is always registered with AnswerModal before the click on the button that opens the
 * dialog.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>

#include "player/engine/MainLoop.h"
#include "player/presentation/TextOutput.h"
#include "player/reader/AutoSkip.h"
#include "player/reader/ReaderFixture.h"
#include "player/reader/ReaderSettings.h"
#include "player/sound/Volume.h"

namespace {

class SettingsTest : public ReaderTest {
 protected:
  // Settings are kept per novel and also applied to play, so a changed value would carry into the
  // next test. Defaults are applied first, and full screen is switched off only if it is still on,
  // all before the fixture's own teardown.
  void TearDown() override {
    ApplyReaderSettings(ReaderSettings{});
    if (State().FullScreen != 0) {
      SwitchFullScreen(0);
    }
    ReaderTest::TearDown();
  }
};

// A novel whose settings were never saved loads the step-text frame time, full volumes, a 100 %
// auto delay and both switches off. The live music volume agrees with the loaded value.
TEST_F(SettingsTest, UntouchedSettingsAreThoseOfPlayWithoutThem) {
  const ReaderSettings settings = LoadReaderSettings();
  EXPECT_EQ(settings.textSpeedMs, kStepTextFrameMs);
  EXPECT_EQ(settings.musicVolume, 100);
  EXPECT_EQ(settings.soundVolume, 100);
  EXPECT_EQ(settings.autoDelayPercent, 100);
  EXPECT_FALSE(settings.fullScreen);
  EXPECT_FALSE(settings.skipUnread);
  EXPECT_EQ(MusicVolume(), 100);
}

TEST_F(SettingsTest, OkKeepsTheSettingsForTheNovelAndPlayFollowsThem) {
  // The delay for 10 is measured at the default 100 % before the dialog opens, so the 200 % chosen
  // below must double it. For example, 300 ms would become 600 ms.
  const int delay = AutoDelayMs(10);
  AnswerModal([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("設定"));
    dialog->findChild<QSlider*>("TextSpeed")->setValue(20);
    dialog->findChild<QSlider*>("AutoDelay")->setValue(200);
    dialog->findChild<QSlider*>("MusicVolume")->setValue(40);
    dialog->findChild<QSlider*>("SoundVolume")->setValue(70);
    dialog->findChild<QCheckBox*>("FullScreen")->setChecked(true);
    dialog->findChild<QCheckBox*>("SkipUnread")->setChecked(true);
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
  });
  // This click opens the dialog, which the function above answers with OK.
  ClickButton(QStringLiteral("設定"));
  EXPECT_EQ(MusicVolume(), 40);
  EXPECT_EQ(SoundVolume(), 70);
  EXPECT_EQ(AutoDelayMs(10), 2 * delay);
  EXPECT_EQ(State().FullScreen, kTrue);
  // The next run of the same novel starts with them.
  const ReaderSettings kept = LoadReaderSettings();
  EXPECT_EQ(kept.textSpeedMs, 20);
  EXPECT_EQ(kept.autoDelayPercent, 200);
  EXPECT_EQ(kept.musicVolume, 40);
  EXPECT_EQ(kept.soundVolume, 70);
  EXPECT_TRUE(kept.fullScreen);
  EXPECT_TRUE(kept.skipUnread);
}

TEST_F(SettingsTest, PlayStartsInFullScreenWhenTheReaderChoseSo) {
  ReaderSettings settings;
  settings.fullScreen = true;
  // Saved before play starts, so that RunPlay reads the full-screen choice as it begins; the test
  // stops if the file could not be written.
  ASSERT_TRUE(SaveReaderSettings(settings));
  WriteScript("top.txt", {QStringLiteral("最初の行"), "<Jump to:5000:>"});
  // The first function starts play. The one after it runs at the first wait, on the text line, and
  // its click goes on to the jump, so exactly one wait is expected.
  const int steps = RunAtWaits(
      [] {
        EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
        RunPlay();
      },
      {[&] {
        EXPECT_EQ(State().FullScreen, kTrue);
        EXPECT_TRUE(Window()->isFullScreen());
        Click(Qt::LeftButton);
      }});
  EXPECT_EQ(steps, 1);
}

TEST_F(SettingsTest, CancelChangesNothing) {
  AnswerModal([](QWidget* dialog) {
    dialog->findChild<QSlider*>("MusicVolume")->setValue(10);
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
  });
  ClickButton(QStringLiteral("設定"));
  EXPECT_EQ(MusicVolume(), 100);
  EXPECT_EQ(LoadReaderSettings().musicVolume, 100);
}

TEST_F(SettingsTest, SkipUnreadRunsToTheChoice) {
  ReaderSettings settings;
  settings.skipUnread = true;
  ApplyReaderSettings(settings);
  WriteScript("top.txt",
              {QStringLiteral("一行目"), QStringLiteral("二行目"), "<SelectEX:2:a:100:b:200:>"});
  const int steps = RunAtWaits(
      [] {
        EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
        RunPlay();
      },
      {[&] { ClickButton(QStringLiteral("スキップ")); },
       [&] {
         // With unread skipping on, the skip pressed at the first wait runs past both text lines
         // and stops at the in-window choice with advancing off. Down and Return then move the
         // highlight and confirm it so that play goes on.
         EXPECT_EQ(CurrentWait(), WaitKind::Choice);
         EXPECT_EQ(State().CurrentLine, 1);
         EXPECT_EQ(CurrentAdvance(), Advance::Off);
         Key(Qt::Key_Down);
         Key(Qt::Key_Return);
       }});
  // Two waits are reached: the first text line, where skip is pressed, and the choice.
  EXPECT_EQ(steps, 2);
}

// A slow text speed chosen on the settings page: every character of step-by-step text takes
// about as long as chosen (the drawing size shortens it by 3 %), also beyond a tenth of a second.
TEST_F(SettingsTest, SlowTextSpeedsTakeTheirTimeForEveryCharacter) {
  // Eight characters.
  WriteScript("top.txt", {"<StepText:1:>", QStringLiteral("八文字の言葉です"), "<Jump to:5000:>"});
  // Both speeds exceed a tenth of a second. Each is set through the dialog and confirmed as saved
  // before the printing is timed.
  for (const int speed : {150, 200}) {
    AnswerModal([speed](QWidget* dialog) {
      dialog->findChild<QSlider*>("TextSpeed")->setValue(speed);
      QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
    });
    ClickButton(QStringLiteral("設定"));
    ASSERT_EQ(LoadReaderSettings().textSpeedMs, speed);
    QElapsedTimer printing;
    qint64 printedIn = -1;
    const int steps = RunAtWaits(
        [&] {
          EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
          // Started after the script is loaded, so the time covers only playing up to the wait
          // that follows the step-by-step text.
          printing.start();
          RunPlay();
        },
        {[&] {
          printedIn = printing.elapsed();
          Click(Qt::LeftButton);
        }});
    EXPECT_EQ(steps, 1);
    // At 150 ms the lower bound is 8 × 150 × 0.9 = 1080 ms, which leaves room for the 3 %
    // shortening. The upper bound, 1200 + 2000 = 3200 ms, allows for start-up.
    EXPECT_GE(printedIn, 8 * speed * 0.9) << speed;
    EXPECT_LE(printedIn, 8 * speed + 2000) << speed;
  }
}

}  // namespace
