#include <QFile>
#include <QFileInfo>

#include "CommaLocale.h"
#include "EngineFixture.h"
#include "common/ScriptNumber.h"

namespace {

using SaveLoadTest = EngineTest;

// Returns an empty list when the file is missing, so callers must check the size before indexing.
QStringList SaveLines(const QString& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  return bytes ? SplitLines(DecodeCp932(*bytes)) : QStringList();
}

TEST_F(SaveLoadTest, WritesTwoHundredLinesInTheFixedOrder) {
  PlayerState& s = State();
  s.Flags[0] = 5;
  s.Flags[50] = -2.5;
  s.Flags[51] = 0.25;
  s.StrFlags[0] = QStringLiteral("名前");
  s.StrFlags[99] = QStringLiteral("last");
  Play({"<Save:slot1:>"});
  const QString path = WindowsPath() + "/slot1.dat";
  const std::string bytes = *ReadWholeFile(path);
  // A number is written with a blank where a minus sign would go and another blank after it, and
  // each line ends in CRLF.
  EXPECT_EQ(bytes.substr(0, 5), " 5 \r\n");
  const QStringList lines = SaveLines(path);
  ASSERT_EQ(lines.size(), 200);
  EXPECT_EQ(lines[0], " 5 ");
  EXPECT_EQ(lines[1], " 0 ");
  EXPECT_EQ(lines[50], "-2.5 ");
  EXPECT_EQ(lines[51], QStringLiteral("名前"));
  EXPECT_EQ(lines[52], "");
  EXPECT_EQ(lines[102], " .25 ");
  EXPECT_EQ(lines[151], "");
  EXPECT_EQ(lines[199], "last");
}

TEST_F(SaveLoadTest, LoadRestoresEveryVariableExactly) {
  PlayerState& s = State();
  for (int i = 0; i < 100; ++i) {
    // Odd indices give negative thirds with endless decimals and even ones give multiples of 1.5,
    // so the round trip must keep every digit FormatNumber shows.
    s.Flags[i] = i % 2 ? -i / 3.0 : i * 1.5;
    // Strings with commas, quotes, and leading and trailing blanks, which a save must keep
    // exactly.
    s.StrFlags[i] = QStringLiteral("文字, \"引用\"  %1 ").arg(i);
  }
  const PlayerState saved = s;
  Play({"<Save:round:>"});
  // Resets everything, so every value after Load must come from the file.
  s = PlayerState{};
  Play({"<Load:round:>"});
  for (int i = 0; i < 100; ++i) {
    // Compared through FormatNumber, so equal means equal as the engine prints the numbers.
    EXPECT_EQ(FormatNumber(State().Flags[i]), FormatNumber(saved.Flags[i])) << i;
    EXPECT_EQ(State().StrFlags[i], saved.StrFlags[i]) << i;
  }
}

TEST_F(SaveLoadTest, LoadOfAMissingFileChangesNothing) {
  State().Flags[3] = 4;
  Play({"<Load:never:>"});
  EXPECT_EQ(State().Flags[3], 4);
}

TEST_F(SaveLoadTest, AShortFileRestoresWhatItHoldsAndLaterCommandsStillWork) {
  QString text;
  // Builds a 102-line file: 51 numbers, 100 to 150, for flags 0 to 50, then 51 strings, s0 to s50.
  // It ends where flag 51 would start.
  for (int i = 0; i <= 50; ++i) {
    text += QStringLiteral(" %1 \r\n").arg(i + 100);
  }
  for (int i = 0; i <= 50; ++i) {
    text += QStringLiteral("s%1\r\n").arg(i);
  }
  ASSERT_TRUE(WriteWholeFile(WindowsPath() + "/short.dat", EncodeCp932(text)).isEmpty());
  State().Flags[51] = -1;
  State().StrFlags[60] = "keep";
  // After a short load, a full Save and Load still work. Flag 51 and string 60, which the short
  // file never reached, keep their values.
  Play({"<Load:short:>", "<SetFlag:98:1:>", "<Save:after:>", "<Load:after:>"});
  EXPECT_EQ(State().Flags[0], 100);
  EXPECT_EQ(State().Flags[50], 150);
  EXPECT_EQ(State().StrFlags[50], "s50");
  EXPECT_EQ(State().Flags[51], -1);
  EXPECT_EQ(State().StrFlags[60], "keep");
  EXPECT_EQ(State().Flags[98], 1);
}

TEST_F(SaveLoadTest, LoadStopsAtAnItemThatIsNoNumber) {
  // The third item is not a number. Loading stops there, so flags 2 and 3 stay 0 even though a
  // number follows.
  ASSERT_TRUE(WriteWholeFile(WindowsPath() + "/bad.dat", " 7 \r\n 8 \r\nabc\r\n 9 \r\n").isEmpty());
  Play({"<Load:bad:>"});
  EXPECT_EQ(State().Flags[0], 7);
  EXPECT_EQ(State().Flags[1], 8);
  EXPECT_EQ(State().Flags[2], 0);
  EXPECT_EQ(State().Flags[3], 0);
}

TEST_F(SaveLoadTest, SaveFilesAreFoundWhateverTheirLetterCaseAndMayHaveAnEmptyName) {
  State().Flags[1] = 7;
  State().Flags[2] = 8;
  // An empty name saves to ".dat".
  Play({"<Save:Slot:>", "<Save::>"});
  State().Flags[1] = 0;
  State().Flags[2] = 0;
  // "SLOT" overwrites Slot.dat with flags 1 and 2 at 0, and "slot" loads that back over the 5.
  Play({"<Save:SLOT:>", "<SetFlag:1:5:>", "<Load:slot:>"});
  EXPECT_EQ(State().Flags[1], 0);  // the second save replaced the first, whatever its case
  // Hidden is needed because ".dat" starts with a dot. The stored name keeps the case of the first
  // save.
  EXPECT_EQ(QDir(WindowsPath()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{".dat", "Slot.dat"}));
  Play({"<Load::>"});
  EXPECT_EQ(State().Flags[1], 7);
  EXPECT_EQ(State().Flags[2], 8);
}

TEST_F(SaveLoadTest, SaveNamesMustBePlainFileNames) {
  // Either kind of separator, or a parent reference, must raise a ScriptError, and nothing may be
  // written outside windows.
  for (const char* line : {"<Save:../x:>", "<Save:a/b:>", "<Save:a\\b:>", "<Save:..:>"}) {
    EXPECT_THROW(Play({line}), ScriptError) << line;
  }
  EXPECT_FALSE(QFileInfo::exists(WindowsPath() + "/../x.dat"));
}

TEST_F(SaveLoadTest, LoadOfANameThatIsNoPlainFileNameLoadsNothingAndPlayGoesOn) {
  // Save files that such names would reach outside the Windows folder or in a folder inside it.
  const QString outside = WindowsPath() + "/../x.dat";
  ASSERT_TRUE(WriteWholeFile(outside, " 7 \r\n").isEmpty());
  QDir(WindowsPath()).mkpath("a");
  ASSERT_TRUE(WriteWholeFile(WindowsPath() + "/a/b.dat", " 7 \r\n").isEmpty());
  // Each name reaches a real file or an absolute path. Load must ignore it, leave flag 0 at 1, and
  // let the next command set flag 1.
  for (const char* name : {"../x", "a/b", "a\\b", "..", "/tmp/x"}) {
    State().Flags[0] = 1;
    State().Flags[1] = 0;
    Play({QStringLiteral("<Load:%1:>").arg(name), "<SetFlag:1:2:>"});
    EXPECT_EQ(State().Flags[0], 1) << name;
    EXPECT_EQ(State().Flags[1], 2) << name;
  }
  QFile::remove(outside);
}

TEST_F(SaveLoadTest, ASaveThatCannotBeWrittenIsAScriptErrorAndKeepsTheOldFile) {
  ASSERT_TRUE(WriteWholeFile(WindowsPath() + "/keep.dat", "old").isEmpty());
  // Read and execute only, so no file can be created in the folder. The probe checks whether that
  // holds, since root ignores these permissions.
  QFile::setPermissions(WindowsPath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const bool writable = QFileInfo(WindowsPath()).isWritable() &&
                        QFile(WindowsPath() + "/probe").open(QIODevice::WriteOnly);
  QFile::remove(WindowsPath() + "/probe");
  if (!writable) {
    EXPECT_THROW(Play({"<Save:keep:>"}), ScriptError);
    // The failed save must leave the old contents untouched.
    EXPECT_EQ(*ReadWholeFile(WindowsPath() + "/keep.dat"), "old");
  }
  // Write access comes back before the fixture cleans up.
  QFile::setPermissions(WindowsPath(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // As root the folder stays writable: a save over a folder of that name fails instead.
  QDir(WindowsPath()).mkpath("dir.dat");
  EXPECT_THROW(Play({"<Save:dir:>"}), ScriptError);
}

TEST_F(SaveLoadTest, FractionsSurviveASaveUnderACommaLocale) {
  // Sets a locale with a comma as decimal separator for the lifetime of comma.
  const CommaLocale comma;
  ASSERT_TRUE(CommaLocale::Active());
  Play({"<SetFlag:1:2.5:>", "<SetFlag:2:0.001:>", "<Save:comma:>", "<SetFlag:1:0:>",
        "<SetFlag:2:0:>", "<Load:comma:>"});
  EXPECT_EQ(SaveLines(WindowsPath() + "/comma.dat")[2], " .001 ");
  EXPECT_EQ(State().Flags[1], 2.5);
  EXPECT_EQ(State().Flags[2], 0.001);
}

TEST_F(SaveLoadTest, LoadStopsAtANumberBeyondTheRange) {
  // Each item overflows a double or names infinity. Loading stops at it, so flag 1 and the later
  // flag 2 stay 0.
  for (const char* item : {" 1e309 ", " INF ", "-1E+400 "}) {
    State() = PlayerState{};
    const std::string text = std::string(" 7 \r\n") + item + "\r\n 9 \r\n";
    ASSERT_TRUE(WriteWholeFile(WindowsPath() + "/big.dat", text).isEmpty());
    Play({"<Load:big:>"});
    EXPECT_EQ(State().Flags[0], 7) << item;
    EXPECT_EQ(State().Flags[1], 0) << item;
    EXPECT_EQ(State().Flags[2], 0) << item;
  }
}

TEST_F(SaveLoadTest, ASaveNameWithANulCharacterNamesNoFile) {
  State().Flags[1] = 7;
  Play({"<Save:x:>"});
  State().Flags[1] = 0;
  const QString name = QStringLiteral("x") + QChar(0) + QStringLiteral("y");
  // The NUL in the name must keep Load from reaching x.dat, so flag 1 stays 0.
  InterpretLine(QStringLiteral("<Load:%1:>").arg(name));
  EXPECT_EQ(State().Flags[1], 0);
  EXPECT_THROW(InterpretLine(QStringLiteral("<Save:%1:>").arg(name)), ScriptError);
  // Only the earlier x.dat exists; the failed Save made no file from the name cut at the NUL.
  EXPECT_EQ(QDir(WindowsPath()).entryList(QDir::Files), QStringList{"x.dat"});
}

}  // namespace
