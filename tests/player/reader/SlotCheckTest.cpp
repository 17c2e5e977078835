#include <QDataStream>
#include <QElapsedTimer>

#include "player/reader/ReaderFixture.h"
#include "player/reader/SaveSlots.h"
#include "player/reader/SlotFile.h"

// Slots that the player never writes: pictures and windows of sizes it never makes, waits that
// do not fit their line, and slots of a later version.

namespace {

class SlotCheckTest : public ReaderTest {
 protected:
  // A snapshot of play waiting as wait at line 1, which holds the line.
  PlaySnapshot WaitingAt1(WaitKind wait, const QString& line) {
    State().ScriptLines[1] = line;
    State().CurrentLine = 0;
    const WaitingAt waiting(wait);
    return TakeSnapshot(Window());
  }

  // The slot's body, uncompressed, and the slot made again around a changed body.
  static QByteArray Body(const QByteArray& slot) {
    QDataStream in(slot);
    in.setVersion(QDataStream::Qt_6_4);
    in.skipRawData(11);
    quint32 version = 0;
    QByteArray summary;
    QByteArray compressed;
    in >> version >> summary >> compressed;
    return qUncompress(compressed);
  }
  static QByteArray WithBody(const QByteArray& slot, const QByteArray& body) {
    QDataStream in(slot);
    in.setVersion(QDataStream::Qt_6_4);
    in.skipRawData(11);
    quint32 version = 0;
    QByteArray summary;
    in >> version >> summary;
    QByteArray out = slot.left(11);
    QDataStream stream(&out, QIODevice::Append);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << version << summary << qCompress(body, 1);
    return out;
  }

  // The header of a picture as a slot holds it: width, height and format, big-endian.
  static QByteArray PictureHeader(int width, int height, QImage::Format format) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(width) << qint32(height) << qint32(format);
    return bytes;
  }
};

// A picture of 16384 x 16384 pixels, more than any picture of the player, is refused before
// any memory is taken for it.
TEST_F(SlotCheckTest, AHugePictureIsRefusedAtOnce) {
  const PlaySnapshot snapshot = WaitingAt1(WaitKind::Text, QStringLiteral("言葉"));
  const QByteArray slot = EncodeSlot(SummaryOf(snapshot), snapshot);
  QByteArray body = Body(slot);
  const QByteArray fore = PictureHeader(640, 480, QImage::Format_RGB32);
  const qsizetype at = body.indexOf(fore);
  ASSERT_GE(at, 0);
  body.replace(at, fore.size(), PictureHeader(16384, 16384, QImage::Format_RGB32));
  QElapsedTimer timer;
  timer.start();
  SlotFault fault = SlotFault::Newer;
  EXPECT_FALSE(DecodeSlot(WithBody(slot, body), &fault).has_value());
  EXPECT_EQ(fault, SlotFault::Damaged);
  EXPECT_LT(timer.elapsed(), 2000);
}

// Window sizes and drawing sizes that do not fit the visible picture are refused.
TEST_F(SlotCheckTest, AWindowSizeThatDoesNotFitThePictureIsRefused) {
  const PlaySnapshot taken = WaitingAt1(WaitKind::Text, QStringLiteral("言葉"));
  ASSERT_TRUE(DecodeSlot(EncodeSlot(SummaryOf(taken), taken)).has_value());
  const std::vector<std::function<void(PlaySnapshot&)>> changes = {
      [](PlaySnapshot& s) { s.clientWidth = s.clientHeight = 4096; },
      [](PlaySnapshot& s) { s.clientWidth = 5000; },
      [](PlaySnapshot& s) { s.clientHeight = 0; },
      [](PlaySnapshot& s) { s.state.ScreenWidth = 4104; },
      [](PlaySnapshot& s) { s.state.ScreenHeight = 0; },
      [](PlaySnapshot& s) { s.surfaces[0].bitmap = QImage(100, 100, QImage::Format_RGB32); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    PlaySnapshot snapshot = taken;
    changes[i](snapshot);
    EXPECT_FALSE(DecodeSlot(EncodeSlot(SummaryOf(snapshot), snapshot)).has_value()) << i;
  }
}

// A wait is played on only at a line that waits so.
TEST_F(SlotCheckTest, AWaitMustFitItsLine) {
  struct Case {
    WaitKind wait;
    const char* line;
    bool fits;
  };
  const Case cases[] = {
      {WaitKind::Text, "ことば", true},
      {WaitKind::Text, "<Wait Keys>", false},
      {WaitKind::Text, "", false},
      {WaitKind::PageFull, "ことば", true},
      {WaitKind::PageFull, "<PutText:ことば:>", true},
      {WaitKind::PageFull, "<Wait Mouse>", false},
      {WaitKind::Keys, "<Wait Keys>", true},
      {WaitKind::Keys, "<Wait Mouse>", false},
      {WaitKind::Mouse, "<Wait Mouse>", true},
      {WaitKind::KeyIn, "<Wait KeyIn>", true},
      {WaitKind::KeyIn, "ことば", false},
      {WaitKind::Dialog, "<Select:2:a:10:b:20:>", true},
      {WaitKind::Dialog, "<SetStrings:3:a:b:>", true},
      {WaitKind::Dialog, "<SelectEX:2:a:10:b:20:>", false},
      {WaitKind::Dialog, "<PTO>", false},
      {WaitKind::None, "ことば", false},
  };
  for (const Case& c : cases) {
    const PlaySnapshot snapshot = WaitingAt1(c.wait, QString::fromUtf8(c.line));
    EXPECT_EQ(WaitFitsItsLine(snapshot), c.fits) << c.line << " " << int(c.wait);
  }
  // An in-window choice waits with its choice open and its highlight among its rows.
  PlaySnapshot choice = WaitingAt1(WaitKind::Choice, QStringLiteral("<SelectEX:2:a:10:b:20:>"));
  choice.state.ChoiceOpen = kTrue;
  choice.state.ChoiceCount = 2;
  choice.state.ChoiceIndex = 1;
  EXPECT_TRUE(WaitFitsItsLine(choice));
  choice.state.ChoiceIndex = 2;
  EXPECT_FALSE(WaitFitsItsLine(choice));
  choice.state.ChoiceIndex = 1;
  choice.state.ChoiceOpen = 0;
  EXPECT_FALSE(WaitFitsItsLine(choice));
  PlaySnapshot text = WaitingAt1(WaitKind::Text, QStringLiteral("ことば"));
  text.state.ChoiceOpen = kTrue;
  EXPECT_FALSE(WaitFitsItsLine(text));
  text.state.ChoiceOpen = 0;
  text.state.PrevPageShown = 1;
  EXPECT_FALSE(WaitFitsItsLine(text));

  // Loaded from its file, a slot whose wait does not fit is refused with a message naming it.
  const PlaySnapshot mismatched = WaitingAt1(WaitKind::Keys, QStringLiteral("ことば"));
  ASSERT_EQ(WriteSlot(1, mismatched), QString());
  QString why;
  EXPECT_FALSE(ReadSlot(1, &why).has_value());
  EXPECT_TRUE(why.contains(SlotPath(1))) << why.toStdString();
}

// A slot of a later version says so, on the slot page and when loaded; the slot page reads it
// as the later version's without taking it for damage.
TEST_F(SlotCheckTest, ASlotOfALaterVersionSaysSo) {
  const PlaySnapshot snapshot = WaitingAt1(WaitKind::Text, QStringLiteral("言葉"));
  ASSERT_EQ(WriteSlot(1, snapshot), QString());
  QByteArray bytes;
  ASSERT_EQ(ReadWholeFile(SlotPath(1), bytes), QString());
  bytes[14] = 9;  // the low byte of the version behind the 11 bytes of the mark
  ASSERT_EQ(WriteWholeFile(SlotPath(1), bytes.toStdString()), QString());
  SlotFault fault = SlotFault::Damaged;
  EXPECT_FALSE(DecodeSlot(bytes, &fault).has_value());
  EXPECT_EQ(fault, SlotFault::Newer);
  EXPECT_EQ(ReadSlotContents(1).kind, SlotContents::Kind::Newer);
  QString why;
  EXPECT_FALSE(ReadSlot(1, &why).has_value());
  EXPECT_TRUE(why.contains(QStringLiteral("新しい版"))) << why.toStdString();
  EXPECT_TRUE(why.contains(SlotPath(1))) << why.toStdString();
}

}  // namespace
