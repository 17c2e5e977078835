/*
 * Drives the modal text input that SetStrings and SetStringsWithDefault open. AnswerModal queues a
 * callback that waits for the dialog, checks its controls and answers it, while the command blocks
 * until the dialog closes; afterwards the test reads what was stored in StrFlags and the related
 * state. The cases cover the colon and caret exchange, a selected default, the refusal of empty
 * text, a background taken from the picture beneath, and an index outside the variable table.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ScriptNumber.h"
#include "player/engine/ScriptError.h"
#include "player/interaction/InteractionFixture.h"

namespace {

class TextInputTest : public InteractionTest {
 protected:
  struct Controls {
    QLabel* label;
    QLineEdit* text;
    QPushButton* ok;
  };
  // Looks the controls up by object name; a missing name gives a null pointer that the tests
  // dereference.
  static Controls Find(QWidget* dialog) {
    return {dialog->findChild<QLabel*>("Label1"), dialog->findChild<QLineEdit*>("Text1"),
            dialog->findChild<QPushButton*>("Command1")};
  }
};

TEST_F(TextInputTest, TypedColonIsStoredAsCaret) {
  // Set before the dialog opens, so the check after it shows that answering the dialog clears the
  // held skip key.
  State().SkipKeyHeld = 1;
  // The answer must be queued before the command runs, since the command does not return until the
  // dialog is closed.
  AnswerModal([](QWidget* dialog) {
    const Controls c = Find(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("お名前"));
    EXPECT_EQ(c.label->text(), QStringLiteral("名前: 入力してください"));
    EXPECT_TRUE(c.text->text().isEmpty());
    EXPECT_FALSE(c.ok->isEnabled());
    // Typing makes the OK button enabled; it starts disabled while the field is empty.
    QTest::keyClicks(c.text, "a:b:c");
    EXPECT_TRUE(c.ok->isEnabled());
    QTest::mouseClick(c.ok, Qt::LeftButton);
  });
  // The caret in the message argument is shown in the label as a colon.
  SetStrings(Args(QStringLiteral("<SetStrings:5:お名前:名前^ 入力してください:>")));
  // Only the first typed colon becomes a caret in the variable: "a:b:c" is stored as "a^b:c",
  // while InputText keeps the text as typed.
  EXPECT_EQ(State().StrFlags[5], "a^b:c");
  EXPECT_EQ(State().InputText, "a:b:c");
  EXPECT_EQ(State().InputCaption, QStringLiteral("お名前"));
  EXPECT_EQ(State().SkipKeyHeld, 0);
}

TEST_F(TextInputTest, EnterConfirmsTheDefaultText) {
  AnswerModal([](QWidget* dialog) {
    const Controls c = Find(dialog);
    // The default text is selected when the dialog opens, so typing would replace it.
    EXPECT_EQ(c.text->selectedText(), QStringLiteral("太郎"));
    EXPECT_TRUE(c.ok->isEnabled());
    QTest::keyClick(c.text, Qt::Key_Return);
  });
  SetStringsWithDefault(Args(QStringLiteral("<SetStringsWithDefault:0:題:名前:太郎:>")));
  EXPECT_EQ(State().StrFlags[0], QStringLiteral("太郎"));
}

TEST_F(TextInputTest, AnEmptyTextCannotBeConfirmed) {
  AnswerModal([](QWidget* dialog) {
    const Controls c = Find(dialog);
    EXPECT_FALSE(c.ok->isEnabled());
    // While the field is empty, Return, Escape and close() all leave the dialog open.
    QTest::keyClick(c.text, Qt::Key_Return);
    QTest::keyClick(c.text, Qt::Key_Escape);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClicks(c.text, "x");
    // Deleting the only character disables OK again.
    QTest::keyClick(c.text, Qt::Key_Backspace);
    EXPECT_FALSE(c.ok->isEnabled());
    QTest::keyClicks(c.text, "y");
    QTest::keyClick(c.text, Qt::Key_Return);
  });
  // An empty default argument leaves the field empty.
  SetStringsWithDefault(Args(QStringLiteral("<SetStringsWithDefault:7:題:名前::>")));
  EXPECT_EQ(State().StrFlags[7], "y");
}

TEST_F(TextInputTest, BackgroundIsTheDarkenedPictureBeneath) {
  // Each pixel encodes its own x and y in red and green, so a pixel read from the dialog tells
  // where it came from.
  QImage& fore = Surfaces().Fore.Image();
  for (int y = 0; y < fore.height(); ++y) {
    for (int x = 0; x < fore.width(); ++x) {
      fore.setPixel(x, y, qRgb(x % 256, y % 256, 200));
    }
  }
  QImage shown;
  QRect label;
  AnswerModal([&](QWidget* dialog) {
    shown = dialog->grab().toImage();
    label = Find(dialog).label->geometry();
    QTest::keyClicks(Find(dialog).text, "z");
    QTest::keyClick(Find(dialog).text, Qt::Key_Return);
  });
  SetStrings(Args("<SetStrings:1:c:m:>"));
  ASSERT_EQ(shown.size(), QSize(409, 97));
  // The picture beneath lies at (320 - 204.5, 240 - 48.5 - c / 2), c the height of the window's
  // frame, rounded to whole pixels.
  const int frame = Window()->frameGeometry().height() - Window()->height();
  // For example, a frame of 30 gives 191.5 - 15 = 176.5, which rounds half to even to 176; with no
  // frame 191.5 rounds to 192.
  const int top = static_cast<int>(RoundHalfEven(191.5 - frame / 2.0));
  EXPECT_EQ(shown.pixel(401, 1) & 0xffffff, 0u);
  // The dialog's x 401 shows the picture at x 517, an offset of 116 from 320 - 204.5 = 115.5
  // rounded half to even.
  EXPECT_EQ(shown.pixel(401, 0) & 0xffffff, qRgb(517 % 256, top, 200) & 0xffffff);
  EXPECT_EQ(shown.pixel(402, 94) & 0xffffff, 0u);
  EXPECT_EQ(shown.pixel(403, 94) & 0xffffff, qRgb(519 % 256, top + 94, 200) & 0xffffff);
  EXPECT_EQ(label.topLeft(), QPoint(8, 8));
}

TEST_F(TextInputTest, VariableOutsideTheTableIsAScriptError) {
  EXPECT_THROW(SetStrings(Args("<SetStrings:100:c:m:>")), ScriptError);
  // The bad index throws before any dialog is opened, so no modal is left waiting.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
