/*
 * Tests Compile, which packs a project's rows into one program: the kernel's bytes, then an index
 * text, then each file's bytes, with the top script moved last. The fixture writes a kernel into a
 * temporary project folder. Build copies the rows into rows_ so that Compile can reorder them
 * there, and Entries reads the built program's index back. The tests cover which row is chosen as
 * the top script, the size bounds on the data and the index, and the Retry, Ignore and Abort
 * answers. They also cover names refused for leaving the folder, not fitting the index, or
 * differing only in letter case.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "boundformat/BoundIndex.h"
#include "boundformat/BoundLayout.h"
#include "core/bound/Scramble.h"
#include "boundformat/TestPattern.h"
#include "editor/compile/Compiler.h"
#include "editor/compile/ProjectFolder.h"
#include "editor/compile/ScriptedDialogue.h"
#include "editor/project/PathNames.h"

namespace {

// The kernel is split into two literals because a hex escape takes every hex digit that follows
// it, so writing \x7F against "ELF" would read on into the E.
const std::string kKernel =
    "\x7F"
    "ELF a kernel of some bytes";

class CompilerTest : public ::testing::Test {
 protected:
  void SetUp() override { project_.Write(QStringLiteral("ZUNTA.lib"), kKernel); }

  // Compile takes the list by reference and reorders it, so the rows are kept in rows_ for tests
  // to compare with the packed order.
  bool Build(QStringList rows, const QString& exeName = QStringLiteral("Untitled.EXE")) {
    rows_ = rows;
    return Compile(rows_, project_.Path(), exeName, project_.Path() + QStringLiteral("ZUNTA.lib"),
                   dialogue_);
  }

  // The entries of the built program's index.
  std::vector<IndexEntry> Entries(const QString& exeName = QStringLiteral("Untitled.EXE")) {
    const std::string program = project_.Read(exeName);
    EXPECT_EQ(program.substr(0, kKernel.size()), kKernel);
    // ReadIndex is handed the program from the begin marker's last character on, with the length
    // of that remainder as its second argument.
    const size_t window = kKernel.size() + kBeginMarker.size() - 1;
    const IndexReading reading =
        ReadIndex(std::string_view(program).substr(window), program.size() - window);
    EXPECT_EQ(reading.problem, QString());
    return reading.entries;
  }

  static std::vector<std::string> Names(const std::vector<IndexEntry>& entries) {
    std::vector<std::string> names;
    for (const IndexEntry& entry : entries) {
      names.push_back(entry.name);
    }
    return names;
  }

  ProjectFolder project_;
  ScriptedDialogue dialogue_;
  QStringList rows_;
};

TEST_F(CompilerTest, PacksEveryFileWithTheTopScriptLastBehindTheKernelAndIndex) {
  const std::string picture = Pattern(kScrambledLength + 500, 1);
  const std::string script = "<END>\r\n";
  project_.Write(QStringLiteral("top.txt"), script);
  project_.Write(QStringLiteral("bg.gif"), picture);
  project_.Write(QStringLiteral("empty.wav"), std::string());
  // The empty row is dropped and top.txt is moved last, so three rows are packed: bg.gif,
  // empty.wav, top.txt.
  ASSERT_TRUE(Build({"top.txt", "", "bg.gif", "empty.wav"}));
  EXPECT_TRUE(dialogue_.told.isEmpty());
  EXPECT_EQ(rows_, QStringList({"bg.gif", "empty.wav", "top.txt"}));

  // 3 counts the packed entries. 41461 is the picture's length, kScrambledLength + 500. The empty
  // file adds no bytes, so the same 41461 follows both empty.wav's 0 and top.txt's 7.
  const std::string index =
      "Now Begin File Index Header!3!bg.gif!41461!!empty.wav!0!41461!"
      "top.txt!7!41461!The end of File Index Header";
  const std::string program = project_.Read(QStringLiteral("Untitled.EXE"));
  ASSERT_EQ(program.size(), kKernel.size() + index.size() + picture.size() + script.size());
  EXPECT_EQ(program.substr(kKernel.size(), index.size()), index);
  std::string stored = program.substr(kKernel.size() + index.size());
  // Each stored entry keeps its leading bytes scrambled: the picture's first kScrambledLength
  // bytes and, from picture.size() on, the whole 7-byte script are unscrambled before comparing
  // with the originals.
  UnscrambleEntry(std::span<char>(stored).first(kScrambledLength));
  UnscrambleEntry(std::span<char>(stored).subspan(picture.size()));
  EXPECT_EQ(stored, picture + script);
  EXPECT_TRUE(QFileInfo(project_.Path() + QStringLiteral("Untitled.EXE")).isExecutable());
}

TEST_F(CompilerTest, ChoosesTheTopScriptAndKeepsEveryOtherRow) {
  const struct {
    QStringList rows;
    QStringList packed;
  } cases[] = {
      {{"Top.txt", "a.bin"}, {"a.bin", "Top.txt"}},
      {{"SUB_TOP.TXT", "a.bin"}, {"a.bin", "SUB_TOP.TXT"}},
      // top.txt ignoring letter case wins over any other name ending in it...
      {{"top.txt", "SUB_TOP.TXT", "a.bin"}, {"SUB_TOP.TXT", "a.bin", "top.txt"}},
      {{"a.bin", "TOP.TXT", "stop.txt"}, {"a.bin", "stop.txt", "TOP.TXT"}},
      // ...and else the last row ending in it.
      {{"x_top.txt", "a.bin", "y_top.txt"}, {"x_top.txt", "a.bin", "y_top.txt"}},
  };
  // The folder is shared by all cases, so files from earlier cases stay on disk; only the rows
  // passed to Build decide what is packed.
  for (const auto& c : cases) {
    for (const QString& row : c.rows) {
      project_.Write(row, row == QLatin1String("a.bin") ? Pattern(12000, 2) : "<END>\r\n");
    }
    ASSERT_TRUE(Build(c.rows)) << c.rows.join(u',').toStdString();
    EXPECT_EQ(rows_, c.packed);
    std::vector<std::string> expected;
    for (const QString& row : c.packed) {
      expected.push_back(row.toStdString());
    }
    EXPECT_EQ(Names(Entries()), expected);
  }
}

TEST_F(CompilerTest, RefusesAProjectWithoutTopScriptAndWritesNothing) {
  project_.Write(QStringLiteral("a.bin"), Pattern(12000, 2));
  project_.Write(QStringLiteral("top.txt.bak"), "x");
  // Neither "top.txt.bak" nor "toptxt" ends in top.txt, so there is no top script; the build is
  // refused before the unwritten "toptxt" is looked for.
  EXPECT_FALSE(Build({"a.bin", "top.txt.bak", "toptxt"}));
  EXPECT_EQ(dialogue_.told, QStringList{MissingTopScriptMessage()});
  EXPECT_TRUE(
      MissingTopScriptMessage().startsWith(QStringLiteral("トップファイルがありません。\n")));
  EXPECT_FALSE(project_.Exists(QStringLiteral("Untitled.EXE")));
}

TEST_F(CompilerTest, NeedsMoreThan10240BytesOfFiles) {
  // The data totals 10000 + 240 = 10240 bytes, which is refused, or 10000 + 241 = 10241, which
  // builds: the files must total more than 10240 bytes.
  for (const size_t last : {size_t{240}, size_t{241}}) {
    project_.Write(QStringLiteral("top.txt"), Pattern(10000, 1));
    project_.Write(QStringLiteral("last.bin"), Pattern(last, 2));
    dialogue_.told.clear();
    const bool built = Build({"top.txt", "last.bin"});
    EXPECT_EQ(built, last == 241);
    EXPECT_EQ(project_.Exists(QStringLiteral("Untitled.EXE")), built);
    if (!built) {
      EXPECT_EQ(dialogue_.told, QStringList{TooLittleDataMessage()});
    }
  }
}

// Names for empty files whose index text, with a top.txt of 11000 bytes packed last, takes exactly
// length characters. Each name stays within what a file system takes.
QStringList NamesForIndexLength(size_t length) {
  QStringList names;
  const auto indexLength = [&names]() {
    std::vector<IndexEntry> entries;
    for (const QString& name : names) {
      entries.push_back({name.toStdString(), 0, 0});
    }
    entries.push_back({"top.txt", 11000, 0});
    return IndexText(entries).size();
  };
  // Whole 200-character names, made distinct by their numbered prefix, are added only while more
  // than 210 characters are still missing, so that whole names stop before the target is reached.
  while (indexLength() + 210 < length) {
    names << QStringLiteral("%1_")
                 .arg(names.size(), 3, 10, QLatin1Char('0'))
                 .leftJustified(200, u'n');
  }
  // The rest is closed one 'n' at a time, spread round the names, so no name grows far past 200
  // characters.
  for (qsizetype i = 0; indexLength() < length; i = (i + 1) % names.size()) {
    names[i] += u'n';
  }
  EXPECT_EQ(indexLength(), length);
  return names;
}

TEST_F(CompilerTest, KeepsTheIndexTextWithin10240Characters) {
  project_.Write(QStringLiteral("top.txt"), Pattern(11000, 1));
  // top.txt alone is 11000 bytes, so the empty files keep the data size above its bound and only
  // the index length decides the outcome: 10240 builds, 10241 is refused.
  for (const size_t length : {size_t{10240}, size_t{10241}}) {
    QStringList rows = NamesForIndexLength(length);
    for (const QString& name : rows) {
      project_.Write(name, std::string());
    }
    rows << QStringLiteral("top.txt");
    dialogue_.told.clear();
    const bool built = Build(rows);
    EXPECT_EQ(built, length == 10240);
    EXPECT_EQ(project_.Exists(QStringLiteral("Untitled.EXE")), built);
    if (built) {
      EXPECT_EQ(Entries().size(), static_cast<size_t>(rows.size()));
    } else {
      EXPECT_EQ(dialogue_.told, QStringList{TooManyFilesMessage()});
    }
    // Every name but top.txt is removed, along with any program built, so the second pass packs
    // only its own names.
    for (const QString& name : rows.first(rows.size() - 1)) {
      QFile::remove(project_.Path() + name);
    }
    QFile::remove(project_.Path() + QStringLiteral("Untitled.EXE"));
  }
}

TEST_F(CompilerTest, RetryAfterTheMissingFileWasPutInPlaceBuildsNormally) {
  project_.Write(QStringLiteral("top.txt"), Pattern(11000, 1));
  dialogue_.answer = ErrorChoice::Retry;
  // The missing file is written before the dialogue answers Retry, so the retried read finds it
  // and the build goes on.
  dialogue_.beforeAnswer = [this] { project_.Write(QStringLiteral("late.gif"), Pattern(300, 2)); };
  ASSERT_TRUE(Build({"top.txt", "late.gif"}));
  EXPECT_EQ(dialogue_.asked, QStringList{"late.gif"});
  EXPECT_EQ(Names(Entries()), (std::vector<std::string>{"late.gif", "top.txt"}));
}

TEST_F(CompilerTest, IgnoreLeavesAFileOutAndAbortWritesNothing) {
  project_.Write(QStringLiteral("top.txt"), Pattern(11000, 1));
  project_.Write(QStringLiteral("Untitled.EXE"), "the earlier program");
  dialogue_.answer = ErrorChoice::Abort;
  EXPECT_FALSE(Build({"top.txt", "missing.gif"}));
  EXPECT_EQ(dialogue_.asked, QStringList{"missing.gif"});
  EXPECT_EQ(project_.Read(QStringLiteral("Untitled.EXE")), "the earlier program");

  dialogue_.answer = ErrorChoice::Ignore;
  ASSERT_TRUE(Build({"top.txt", "missing.gif"}));
  EXPECT_EQ(Names(Entries()), std::vector<std::string>{"top.txt"});

  // Without its top script there is no program to build.
  EXPECT_FALSE(Build({"gone_top.txt", "top.bin"}));
  // gone_top.txt is chosen as top because it ends in top.txt. Ignore then leaves it out as
  // missing, so no top script is left, and the refusal message is the last one told.
  EXPECT_EQ(dialogue_.told.last(), MissingTopScriptMessage());
}

TEST_F(CompilerTest, AFailedBuildLeavesTheEarlierProgramUntouched) {
  project_.Write(QStringLiteral("top.txt"), Pattern(11000, 1));
  project_.Write(QStringLiteral("game.EXE"), "the earlier program");
  // With the kernel gone, its path is asked about as a missing file, and the refused build must
  // leave game.EXE as it was.
  QFile::remove(project_.Path() + QStringLiteral("ZUNTA.lib"));
  EXPECT_FALSE(Build({"top.txt"}, QStringLiteral("game.EXE")));
  ASSERT_EQ(dialogue_.asked.size(), 1);
  EXPECT_TRUE(dialogue_.asked[0].endsWith(QStringLiteral("ZUNTA.lib")));
  EXPECT_EQ(project_.Read(QStringLiteral("game.EXE")), "the earlier program");
  // Nothing half written is left beside it.
  EXPECT_EQ(QDir(project_.Path()).entryList(QDir::Files, QDir::Name),
            QStringList({"game.EXE", "top.txt"}));
}

TEST_F(CompilerTest, RefusesNamesLeadingOutsideTheFolderOrUnwritableInTheIndex) {
  project_.Write(QStringLiteral("top.txt"), Pattern(11000, 1));
  project_.Write(QStringLiteral("한.gif"), Pattern(10, 1));
  const struct {
    QStringList rows;
    QString exeName;
    QString named;
  } cases[] = {
      {{"top.txt", "../outside.gif"}, QStringLiteral("a.EXE"), QStringLiteral("../outside.gif")},
      {{"top.txt", "/etc/hostname"}, QStringLiteral("a.EXE"), QStringLiteral("/etc/hostname")},
      {{"top.txt", "한.gif"}, QStringLiteral("a.EXE"), QStringLiteral("한.gif")},
      {{"top.txt"}, QStringLiteral("sub/a.EXE"), QStringLiteral("sub/a.EXE")},
      {{"top.txt"}, QStringLiteral("/tmp/a.EXE"), QStringLiteral("/tmp/a.EXE")},
  };
  // Each case must be refused with exactly one message naming the offending row or program name,
  // and without asking about any file.
  for (const auto& c : cases) {
    dialogue_.told.clear();
    EXPECT_FALSE(Build(c.rows, c.exeName)) << c.named.toStdString();
    ASSERT_EQ(dialogue_.told.size(), 1) << c.named.toStdString();
    EXPECT_TRUE(dialogue_.told[0].contains(c.named)) << dialogue_.told[0].toStdString();
    EXPECT_TRUE(dialogue_.asked.isEmpty());
  }
  EXPECT_EQ(QDir(project_.Path()).entryList(QDir::Files, QDir::Name),
            QStringList({"ZUNTA.lib", "top.txt", "한.gif"}));
}

// The program looks its files up whatever the letter case, so names differing only in case
// would start another script than the one packed as top.
TEST_F(CompilerTest, RefusesNamesThatDifferOnlyInLetterCase) {
  project_.Write(QStringLiteral("Top.txt"), Pattern(11000, 1));
  project_.Write(QStringLiteral("top.txt"), Pattern(100, 2));
  project_.Write(QStringLiteral("sub/BG.gif"), Pattern(100, 3));
  project_.Write(QStringLiteral("bg.gif"), Pattern(100, 3));
  for (const QStringList& rows :
       {QStringList{"Top.txt", "top.txt"}, QStringList{"top.txt", "sub/BG.gif", "bg.gif"}}) {
    dialogue_.told.clear();
    EXPECT_FALSE(Build(rows));
    ASSERT_EQ(dialogue_.told.size(), 1);
    EXPECT_TRUE(dialogue_.told[0].contains(QStringLiteral("大文字と小文字の違いしかない")))
        << dialogue_.told[0].toStdString();
    // The clash is found on the file-name part whatever the folder, and the message names the
    // earlier of the two rows, "Top.txt" or "BG.gif".
    EXPECT_TRUE(dialogue_.told[0].contains(FileNameOfPath(rows[rows.size() - 2])));
  }
  EXPECT_FALSE(project_.Exists(QStringLiteral("Untitled.EXE")));
}

}  // namespace
