/*
 * Round-trip tests for the slot format. A snapshot of player state and surfaces is encoded with
 * EncodeSlot and decoded with DecodeSlot, and the summary alone is read through DecodeSlotSummary
 * from a QBuffer. The second test takes an encoded slot apart by hand: the 11-byte mark, a
 * version, the summary and a qCompress'd body. It rebuilds the slot as another version or with
 * another wait place and checks which of these are accepted.
 */
#include <QBuffer>

#include "player/reader/ReaderFixture.h"
#include "player/reader/SlotFile.h"

namespace {

class SlotFileTest : public ReaderTest {
 protected:
  // The bytes are taken by value so that the QBuffer has its own array to read from its start.
  static std::optional<SlotSummary> SummaryOfBytes(QByteArray bytes) {
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return DecodeSlotSummary(file);
  }
};

TEST_F(SlotFileTest, ASnapshotComesBackFieldForFieldAndACutFileIsDamaged) {
  PlayerState& s = State();
  // A third is not exact in binary, so equality shows that doubles come back bit for bit.
  s.Flags[3] = 1.0 / 3;
  s.StrFlags[99] = QStringLiteral("最後の変数");
  s.ScriptLines[4] = QStringLiteral("<PTO>");
  s.ChoiceCount = 3;
  s.CurrentLine = 4;
  // One coloured pixel makes the text buffer differ from a blank one, so the bitmap comparison
  // below means something.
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
  // The indexed base picture set above must come back at surface 4 as Indexed8, not converted.
  EXPECT_EQ(back->surfaces[4].base.format(), QImage::Format_Indexed8);
  EXPECT_EQ(back->caption, snapshot.caption);
  ASSERT_TRUE(SummaryOfBytes(bytes).has_value());
  // The cuts cover an empty file, a cut inside the 11-byte mark, a cut further in, the middle and
  // a file lacking only its last byte. Both full decoding and summary reading must refuse each of
  // them.
  for (const qsizetype cut :
       {qsizetype(0), qsizetype(5), qsizetype(40), bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_FALSE(DecodeSlot(bytes.left(cut)).has_value()) << cut;
    EXPECT_FALSE(SummaryOfBytes(bytes.left(cut)).has_value()) << cut;
  }
}

// The place of a page-full wait comes back; a slot of the first version, which had none, still
// loads; a place before the text's start is damage.
TEST_F(SlotFileTest, APageFullWaitKeepsItsPlaceAndFirstVersionSlotsStillLoad) {
  PlaySnapshot snapshot = TakeSnapshot(Window());
  snapshot.wait = WaitKind::PageFull;
  snapshot.waitAt = 37;
  const QByteArray bytes = EncodeSlot(SummaryOf(snapshot), snapshot);
  const std::optional<PlaySnapshot> back = DecodeSlot(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->wait, WaitKind::PageFull);
  EXPECT_EQ(back->waitAt, 37);

  // The same slot as the first version wrote it: its version, and no place after the fields.
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_4);
  QByteArray mark(11, '\0');
  in.readRawData(mark.data(), 11);
  // The mark is checked first so that the fields read after it are known to be in place.
  ASSERT_EQ(mark, QByteArray("ZUNTA-SLOT\n"));
  quint32 version = 0;
  QByteArray summary;
  QByteArray compressed;
  in >> version >> summary >> compressed;
  // Version 2 is what EncodeSlot writes now.
  ASSERT_EQ(version, 2u);
  // Drops the last 4 bytes of the body, which hold the qint32 wait place, and appends the given
  // place only for version 2 or later. As version 1, the body is 4 bytes shorter than the
  // original.
  const auto rewrite = [&](quint32 asVersion, qint32 place) {
    QByteArray body = qUncompress(compressed);
    body.chop(4);
    if (asVersion >= 2) {
      QDataStream tail(&body, QIODevice::Append);
      tail << place;
    }
    QByteArray out = mark;
    QDataStream stream(&out, QIODevice::Append);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << asVersion << summary << qCompress(body, 1);
    return out;
  };
  // A version 1 slot still loads, and its missing place reads as 0.
  const std::optional<PlaySnapshot> first = DecodeSlot(rewrite(1, 0));
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->waitAt, 0);
  EXPECT_TRUE(SummaryOfBytes(rewrite(1, 0)).has_value());
  // A negative place is damage, and a version 3 slot is refused as well.
  EXPECT_FALSE(DecodeSlot(rewrite(2, -1)).has_value());
  EXPECT_FALSE(DecodeSlot(rewrite(3, 0)).has_value());
}

}  // namespace
