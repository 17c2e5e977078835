#include <QToolButton>

#include "player/engine/MainLoop.h"
#include "player/interaction/InWindowChoice.h"
#include "player/reader/ReaderFixture.h"
#include "player/reader/SaveSlots.h"

// Saving and loading at an in-window choice keeps the row the reader had highlighted.

namespace {

class ChoiceSaveTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    QStringList lines(40);
    lines[0] = "<SetFontColor:255:255:0:>";
    lines[1] = QStringLiteral("<SelectEX:3:一つ目:10:二つ目:20:三つ目:30:>");
    for (int row = 1; row <= 3; ++row) {
      lines[row * 10 + 1] = QStringLiteral("<SetFlag:2:%1:>").arg(row);
      lines[row * 10 + 2] = "<Jump to:5000:>";
    }
    WriteScript("top.txt", lines);
  }

  // The pointer leaves the bar's strip, so that a later test's move onto it is a move.
  void TearDown() override {
    MovePointer(QPoint(300, 300));
    ReaderTest::TearDown();
  }

  void ThroughSlotPage(const QString& button) {
    AnswerModal([](QWidget* page) {
      QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("Slot01")), Qt::LeftButton);
    });
    ClickButton(button);
  }

  // The rows of the picture drawn in the page's text colour (yellow): a bit for each row.
  static int HighlightedRows(const QImage& picture) {
    const PlayerState& s = State();
    const double pitch = ChoiceRowPitch();
    int rows = 0;
    for (int row = 0; row < 3; ++row) {
      const int top = static_cast<int>(s.SelectPosY + row * pitch);
      for (int y = top; y < top + static_cast<int>(pitch); ++y) {
        for (int x = 0; x < 300; ++x) {
          if (picture.pixel(x, y) == qRgb(255, 255, 0)) {
            rows |= 1 << row;
          }
        }
      }
    }
    return rows;
  }
};

// The second row highlighted with the keys, the reader goes up to the bar (which takes the
// highlight off the rows) and saves: the slot keeps that row. Loaded after the highlight moved,
// the second row is highlighted again, and Enter takes it.
TEST_F(ChoiceSaveTest, TheHighlightedRowComesBackWithTheSlot) {
  const int steps = RunAtWaits(
      [] {
        EXPECT_EQ(LoadFirstScript(QStringLiteral("top.txt")), QString());
        RunPlay();
      },
      {[&] {
         ASSERT_EQ(CurrentWait(), WaitKind::Choice);
         Key(Qt::Key_Down);
         Key(Qt::Key_Down);
         ASSERT_EQ(State().ChoiceIndex, 1);
         EXPECT_EQ(HighlightedRows(Surfaces().Fore.Image()), 0b010);
         ThroughSlotPage(QStringLiteral("セーブ"));
       },
       [&] {
         const std::optional<PlaySnapshot> saved = ReadSlot(1);
         ASSERT_TRUE(saved.has_value());
         EXPECT_EQ(saved->state.ChoiceIndex, 1);
         Key(Qt::Key_Up);
         ASSERT_EQ(State().ChoiceIndex, 0);
         ThroughSlotPage(QStringLiteral("ロード"));
       },
       [&] {
         EXPECT_EQ(CurrentWait(), WaitKind::Choice);
         EXPECT_EQ(State().ChoiceIndex, 1);
         EXPECT_EQ(HighlightedRows(Surfaces().Fore.Image()), 0b010);
         Key(Qt::Key_Return);
       }});
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(State().Flags[2], 2);
  EXPECT_EQ(State().CurrentLine, 5000);
}

}  // namespace
