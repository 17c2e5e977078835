#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolButton>

#include "player/reader/ReadLines.h"
#include "player/reader/ReaderFixture.h"
#include "player/reader/ReaderSettings.h"
#include "player/reader/SaveSlots.h"
#include "player/reader/SlotPage.h"

// The reader's files of a novel: read without blocking and only when regular, their values
// checked, and found again when the novel moves.

namespace {

class ReaderFilesTest : public ReaderTest {
 protected:
  static QByteArray Contents(const QString& path) {
    QByteArray bytes;
    EXPECT_EQ(ReadWholeFile(path, bytes), QString()) << path.toStdString();
    return bytes;
  }

  static void Put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_EQ(WriteWholeFile(path, bytes.toStdString()), QString());
  }

  // A snapshot of play waiting at the text line of index 1 of top.txt.
  PlaySnapshot AtTextWait() {
    State().ScriptLines[0] = QStringLiteral("<SetFlag:1:1:>");
    State().ScriptLines[1] = QStringLiteral("待っている行");
    State().CurrentLine = 0;
    State().ScriptName = QStringLiteral("top.txt");
    const WaitingAt waiting(WaitKind::Text);
    return TakeSnapshot(Window());
  }
};

// A FIFO in place of a slot, the settings or the lines read is no file of the reader: nothing
// blocks, the slot shows as damaged, the settings take their defaults and play goes on.
TEST_F(ReaderFilesTest, AFifoInPlaceOfAReaderFileBlocksNothing) {
  ASSERT_TRUE(QDir().mkpath(ReaderFolder()));
  for (const QString name : {"slot01.zsv", "settings.ini", "read-lines.txt"}) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(ReaderFolder() + u'/' + name).constData(), 0600), 0);
  }
  EXPECT_EQ(ReadSlotContents(1).kind, SlotContents::Kind::Damaged);
  QString why;
  EXPECT_FALSE(ReadSlot(1, &why).has_value());
  EXPECT_TRUE(why.contains(SlotPath(1))) << why.toStdString();
  EXPECT_EQ(LoadReaderSettings().musicVolume, 100);
  EXPECT_FALSE(IsLineRead(QStringLiteral("top.txt"), 0));
  MarkLineRead(QStringLiteral("top.txt"), 0);
  EXPECT_TRUE(IsLineRead(QStringLiteral("top.txt"), 0));

  // The slot page opens over the FIFO and says what the slot is.
  SlotPage page(Window(), std::nullopt);
  const auto* slot = page.findChild<QToolButton*>(QStringLiteral("Slot01"));
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->text().contains(QStringLiteral("壊れた"))) << slot->text().toStdString();
}

// Every setting out of its range, or not a number, takes its default; others are kept.
TEST_F(ReaderFilesTest, SettingsOutOfRangeOrUnreadableTakeTheirDefaults) {
  struct Case {
    QByteArray line;
    int ReaderSettings::*field;
    int expected;
  };
  const ReaderSettings defaults;
  const Case cases[] = {
      {"musicVolume=1e30", &ReaderSettings::musicVolume, defaults.musicVolume},
      {"musicVolume=101", &ReaderSettings::musicVolume, defaults.musicVolume},
      {"musicVolume=40", &ReaderSettings::musicVolume, 40},
      {"autoDelayPercent=abc", &ReaderSettings::autoDelayPercent, defaults.autoDelayPercent},
      {"autoDelayPercent=24", &ReaderSettings::autoDelayPercent, defaults.autoDelayPercent},
      {"autoDelayPercent=400", &ReaderSettings::autoDelayPercent, 400},
      {"textSpeedMs=-1", &ReaderSettings::textSpeedMs, defaults.textSpeedMs},
      {"textSpeedMs=0", &ReaderSettings::textSpeedMs, 0},
      {"soundVolume=", &ReaderSettings::soundVolume, defaults.soundVolume},
      {"soundVolume=99999999999999999999", &ReaderSettings::soundVolume, defaults.soundVolume},
  };
  for (const Case& c : cases) {
    Put(ReaderFolder() + "/settings.ini", "[General]\n" + c.line + "\nfullScreen=maybe\n");
    const ReaderSettings read = LoadReaderSettings();
    EXPECT_EQ(read.*c.field, c.expected) << c.line.toStdString();
    EXPECT_FALSE(read.fullScreen) << c.line.toStdString();
  }
}

// Settings written by the player read back as written.
TEST_F(ReaderFilesTest, SavedSettingsReadBack) {
  ReaderSettings settings;
  settings.textSpeedMs = 0;
  settings.autoDelayPercent = 25;
  settings.musicVolume = 0;
  settings.soundVolume = 55;
  settings.skipUnread = true;
  ASSERT_TRUE(SaveReaderSettings(settings));
  const ReaderSettings read = LoadReaderSettings();
  EXPECT_EQ(read.textSpeedMs, 0);
  EXPECT_EQ(read.autoDelayPercent, 25);
  EXPECT_EQ(read.musicVolume, 0);
  EXPECT_EQ(read.soundVolume, 55);
  EXPECT_FALSE(read.fullScreen);
  EXPECT_TRUE(read.skipUnread);
}

// A file of lines read that names lines again and again, lines out of range and garbage keeps
// the lines it names and is written anew holding each once.
TEST_F(ReaderFilesTest, ALongFileOfLinesReadKeepsItsLinesAndShrinks) {
  QByteArray bytes;
  for (int i = 0; i < 20000; ++i) {
    bytes += "top.txt\t3\nother.txt\t" + QByteArray::number(i % 7) + "\n";
  }
  bytes += "top.txt\t5003\ntop.txt\t-1\nno tab here\ntop.txt\t4x\n" + QByteArray(10000, 'z') +
           "\ntop.txt\t9";
  Put(ReaderFolder() + "/read-lines.txt", bytes);
  EXPECT_TRUE(IsLineRead(QStringLiteral("top.txt"), 3));
  EXPECT_TRUE(IsLineRead(QStringLiteral("top.txt"), 9));
  EXPECT_TRUE(IsLineRead(QStringLiteral("other.txt"), 6));
  EXPECT_FALSE(IsLineRead(QStringLiteral("other.txt"), 7));
  EXPECT_FALSE(IsLineRead(QStringLiteral("top.txt"), 4));
  const QByteArray rewritten = Contents(ReaderFolder() + "/read-lines.txt");
  QList<QByteArray> lines = rewritten.split('\n');
  lines.removeAll(QByteArray());
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (QList<QByteArray>{"other.txt\t0", "other.txt\t1", "other.txt\t2",
                                      "other.txt\t3", "other.txt\t4", "other.txt\t5",
                                      "other.txt\t6", "top.txt\t3", "top.txt\t9"}));
}

// A slot saved in one novel shows as another novel's in a second one and is refused there with
// a message naming its file.
TEST_F(ReaderFilesTest, ASlotCopiedFromAnotherNovelIsRefused) {
  WriteScript("top.txt", {QStringLiteral("一つ目の話")});
  ASSERT_EQ(WriteSlot(1, AtTextWait()), QString());
  ASSERT_TRUE(ReadSlot(1).has_value());
  const QByteArray slot = Contents(SlotPath(1));

  const QString other = NovelPath() + "-other";
  ASSERT_TRUE(QDir().mkpath(other));
  ASSERT_EQ(WriteWholeFile(other + "/top.txt", "another story\r\n"), QString());
  SetNovelFolder(other);
  Put(SlotPath(1), slot);
  EXPECT_EQ(ReadSlotContents(1).kind, SlotContents::Kind::OtherNovel);
  QString why;
  EXPECT_FALSE(ReadSlot(1, &why).has_value());
  EXPECT_TRUE(why.contains(QStringLiteral("別のノベル"))) << why.toStdString();
  EXPECT_TRUE(why.contains(SlotPath(1))) << why.toStdString();
}

// The novel's slots, lines read and settings stay its own when its folder is moved and renamed,
// and when its files change where it lies.
TEST_F(ReaderFilesTest, ReaderFilesFollowTheNovelWhenItMovesOrChanges) {
  WriteScript("top.txt", {QStringLiteral("動く話")});
  ASSERT_EQ(WriteSlot(1, AtTextWait()), QString());
  MarkLineRead(QStringLiteral("top.txt"), 1);
  const QString name = NovelName();

  const QString moved = NovelPath() + "-moved/renamed";
  ASSERT_TRUE(QDir().mkpath(NovelPath() + "-moved"));
  ASSERT_TRUE(QDir().rename(NovelPath(), moved));
  SetNovelFolder(moved);
  EXPECT_EQ(NovelName(), name);
  EXPECT_EQ(ReadSlotContents(1).kind, SlotContents::Kind::Saved);
  EXPECT_TRUE(ReadSlot(1).has_value());
  EXPECT_TRUE(IsLineRead(QStringLiteral("top.txt"), 1));

  // Written there once, the novel is known at its new place even after its files change.
  MarkLineRead(QStringLiteral("top.txt"), 2);
  ASSERT_EQ(WriteWholeFile(moved + "/top.txt", "changed\r\nlonger than before\r\n"), QString());
  SetNovelFolder(WindowsPath());
  EXPECT_NE(NovelName(), name);
  SetNovelFolder(moved);
  EXPECT_EQ(NovelName(), name);
  EXPECT_TRUE(IsLineRead(QStringLiteral("top.txt"), 2));
}

// A copy of a known novel put where another novel lay is the copy's novel, not the other's.
TEST_F(ReaderFilesTest, ACopyPutWhereAnotherNovelLayIsItsOwnNovel) {
  WriteScript("top.txt", {QStringLiteral("最初の話")});
  MarkLineRead(QStringLiteral("top.txt"), 1);
  const QString first = NovelName();

  const QString second = NovelPath() + "-second";
  ASSERT_TRUE(QDir().mkpath(second));
  ASSERT_EQ(WriteWholeFile(second + "/top.txt", "the second story, longer\r\n"), QString());
  SetNovelFolder(second);
  MarkLineRead(QStringLiteral("top.txt"), 2);
  EXPECT_NE(NovelName(), first);

  ASSERT_TRUE(QFile::remove(second + "/top.txt"));
  ASSERT_TRUE(QFile::copy(NovelPath() + "/top.txt", second + "/top.txt"));
  SetNovelFolder(NovelPath());
  EXPECT_EQ(NovelName(), first);
  SetNovelFolder(second);
  EXPECT_EQ(NovelName(), first);
  EXPECT_TRUE(IsLineRead(QStringLiteral("top.txt"), 1));
  EXPECT_FALSE(IsLineRead(QStringLiteral("top.txt"), 2));
}

// Slots and lines read kept by earlier players, under the name of the novel's place, are found.
TEST_F(ReaderFilesTest, ReaderFilesOfEarlierPlayersAreFound) {
  WriteScript("top.txt", {QStringLiteral("前の版の話")});
  const QString earlier =
      WindowsPath() + "/reader/" +
      QString::fromLatin1(QCryptographicHash::hash(QDir(NovelPath()).absolutePath().toUtf8(),
                                                   QCryptographicHash::Sha1)
                              .toHex()
                              .left(16));
  Put(earlier + "/read-lines.txt", "top.txt\t4\n");
  EXPECT_EQ(ReaderFolder(), earlier);
  EXPECT_TRUE(IsLineRead(QStringLiteral("top.txt"), 4));
}

}  // namespace
