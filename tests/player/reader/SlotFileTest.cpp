#include "player/reader/ReaderFixture.h"
#include "player/reader/SlotFile.h"

namespace {

class SlotFileTest : public ReaderTest {};

TEST_F(SlotFileTest, ASnapshotComesBackFieldForFieldAndACutFileIsDamaged) {
  PlayerState& s = State();
  s.Flags[3] = 1.0 / 3;
  s.StrFlags[99] = QStringLiteral("最後の変数");
  s.ScriptLines[4] = QStringLiteral("<PTO>");
  s.ChoiceCount = 3;
  s.CurrentLine = 4;
  Surfaces().TextBuffer.Image().setPixel(5, 6, 0xff123456);
  // A picture with a palette keeps its format and palette.
  QImage indexed(20, 10, QImage::Format_Indexed8);
  indexed.setColorTable({0xff000000, 0xff00ff00});
  indexed.fill(1);
  Surfaces().SavedImage.SetBasePicture(indexed);
  const PlaySnapshot snapshot = TakeSnapshot(Window());
  const QByteArray bytes = EncodeSlot(SummaryOf(snapshot), snapshot);
  const std::optional<PlaySnapshot> back = DecodeSlot(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->state.Flags[3], 1.0 / 3);
  EXPECT_EQ(back->state.StrFlags[99], QStringLiteral("最後の変数"));
  EXPECT_EQ(back->state.ScriptLines[4], QStringLiteral("<PTO>"));
  EXPECT_EQ(back->state.ChoiceCount, 3);
  EXPECT_EQ(back->state.CurrentLine, 4);
  for (size_t i = 0; i < snapshot.surfaces.size(); ++i) {
    EXPECT_EQ(back->surfaces[i].bitmap, snapshot.surfaces[i].bitmap) << i;
    EXPECT_EQ(back->surfaces[i].base, snapshot.surfaces[i].base) << i;
    EXPECT_EQ(back->surfaces[i].font.face, snapshot.surfaces[i].font.face) << i;
  }
  EXPECT_EQ(back->surfaces[4].base.format(), QImage::Format_Indexed8);
  EXPECT_EQ(back->caption, snapshot.caption);
  ASSERT_TRUE(DecodeSlotSummary(bytes).has_value());
  for (const qsizetype cut :
       {qsizetype(0), qsizetype(5), qsizetype(40), bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_FALSE(DecodeSlot(bytes.left(cut)).has_value()) << cut;
  }
}

}  // namespace
