/*
 * Checks reading and writing the editor's script files and finding its data files. When
 * ReadTextFile opens a file it fills a TextFileRead and sets EditorState's TextFileOpen and
 * CurrentFile. WriteTextFile is expected to act only while a file is open. On success it moves
 * CurrentFile to the written file; on failure it leaves both CurrentFile and the file on disk
 * unchanged. Each round-trip case sends the text it read straight back through WriteTextFile,
 * pairing the bytes on disk with the text shown and the bytes written. EditorDataFile and
 * EditorDataFolders are checked for the order in which they search the folders around the program
 * folder.
 */
#include <QFile>
#include <QFileInfo>

#include "ProjectFixture.h"
#include "common/Cp932.h"
#include "editor/project/EditorData.h"
#include "editor/project/TextFiles.h"

namespace {

using TextFilesTest = ProjectFixture;

struct RoundTripCase {
  const char* label;
  std::string file;     // bytes on disk
  const char* text;     // what the editing window shows
  std::string written;  // bytes after writing the shown text back
};

class TextRoundTripTest : public ProjectFixture,
                          public testing::WithParamInterface<RoundTripCase> {};

// CurrentFile holds the bare file name ("a.txt", not the full path), and after the write it
// follows the file that was written.
TEST_P(TextRoundTripTest, ReadsWithoutTheFinalBreakAndWritesItBack) {
  const RoundTripCase& c = GetParam();
  Write(QStringLiteral("a.txt"), c.file);
  EditorState state;
  const TextFileRead read = ReadTextFile(state, Path(QStringLiteral("a.txt")));
  ASSERT_TRUE(read.opened);
  EXPECT_EQ(read.text, QString::fromUtf8(c.text));
  EXPECT_TRUE(state.TextFileOpen);
  EXPECT_EQ(state.CurrentFile, QStringLiteral("a.txt"));
  // An empty result means the write succeeded; any other result is the error text.
  ASSERT_TRUE(WriteTextFile(state, Path(QStringLiteral("b.txt")), read.text).isEmpty());
  EXPECT_EQ(Read(QStringLiteral("b.txt")), c.written);
  EXPECT_EQ(state.CurrentFile, QStringLiteral("b.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextRoundTripTest,
    testing::Values(
        RoundTripCase{"FinalBreakKept", "a\r\nb\r\n", "a\nb", "a\r\nb\r\n"},
        RoundTripCase{"FinalBreakGained", "a\r\nb", "a\nb", "a\r\nb\r\n"},
        RoundTripCase{"EmptyFile", "", "", "\r\n"},
        RoundTripCase{"EmptyLinesKept", "\r\n\r\nx\r\n\r\n", "\n\nx\n", "\r\n\r\nx\r\n\r\n"},
        RoundTripCase{"BareLineFeedsBecomeCrLf", "a\nb\n", "a\nb", "a\r\nb\r\n"},
        RoundTripCase{"Cp932", EncodeCp932(QStringLiteral("こんにちは\\表")) + "\r\n",
                      "こんにちは\\表", EncodeCp932(QStringLiteral("こんにちは\\表")) + "\r\n"},
        RoundTripCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF\xE3\x81\x82\r\n", "あ",
                      EncodeCp932(QStringLiteral("あ")) + "\r\n"},
        // Scripts read in every form the player reads them in, and are saved as CP932.
        RoundTripCase{"Utf8WithoutByteOrderMark", "<PTO>\r\n\xE3\x81\x82\r\n", "<PTO>\nあ",
                      EncodeCp932(QStringLiteral("<PTO>\r\nあ")) + "\r\n"},
        RoundTripCase{"Utf16", std::string("\xFF\xFE\x42\x30\r\0\n\0", 8), "あ",
                      EncodeCp932(QStringLiteral("あ")) + "\r\n"}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.label; });

// Folder() ends in '/', so this path names no file. The read is neither opened nor an error, and
// the state stays as it was.
TEST_F(TextFilesTest, PathEndingInASeparatorReadsEmptyAndChangesNothing) {
  EditorState state;
  const TextFileRead read = ReadTextFile(state, Folder());
  EXPECT_FALSE(read.opened);
  EXPECT_TRUE(read.text.isEmpty());
  EXPECT_TRUE(read.error.isEmpty());
  EXPECT_FALSE(state.TextFileOpen);
  EXPECT_TRUE(state.CurrentFile.isEmpty());
}

// CurrentFile is set beforehand to show that a failed read leaves it alone. The error text must
// include the full path that was asked for.
TEST_F(TextFilesTest, MissingFileIsReportedAndChangesNothing) {
  EditorState state;
  state.CurrentFile = QStringLiteral("old.txt");
  const TextFileRead read = ReadTextFile(state, Path(QStringLiteral("none.txt")));
  EXPECT_FALSE(read.opened);
  EXPECT_TRUE(read.error.contains(Path(QStringLiteral("none.txt"))));
  EXPECT_FALSE(state.TextFileOpen);
  EXPECT_EQ(state.CurrentFile, QStringLiteral("old.txt"));
}

// A fresh EditorState has no file open, so the write is skipped. It returns an empty result rather
// than an error, and no file is made.
TEST_F(TextFilesTest, NothingIsWrittenWhileNoFileIsOpen) {
  EditorState state;
  EXPECT_TRUE(WriteTextFile(state, Path(QStringLiteral("a.txt")), QStringLiteral("x")).isEmpty());
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("a.txt"))));
  EXPECT_TRUE(state.CurrentFile.isEmpty());
}

// Two failures follow. The first writes to a folder that does not exist. The second writes text
// whose cat character makes the write fail, and its error must name both the file and that
// character. In both cases CurrentFile stays on a.txt and a.txt keeps its old bytes.
TEST_F(TextFilesTest, FailedWritesNameTheFileAndKeepTheOldOne) {
  Write(QStringLiteral("a.txt"), "old\r\n");
  EditorState state;
  ASSERT_TRUE(ReadTextFile(state, Path(QStringLiteral("a.txt"))).opened);
  const QString missing = Path(QStringLiteral("no/such/b.txt"));
  QString why = WriteTextFile(state, missing, QStringLiteral("new"));
  EXPECT_TRUE(why.contains(missing)) << why.toStdString();
  EXPECT_EQ(state.CurrentFile, QStringLiteral("a.txt"));

  why = WriteTextFile(state, Path(QStringLiteral("a.txt")), QStringLiteral("new 🐱"));
  EXPECT_TRUE(why.contains(Path(QStringLiteral("a.txt")))) << why.toStdString();
  EXPECT_TRUE(why.contains(QStringLiteral("🐱"))) << why.toStdString();
  EXPECT_EQ(Read(QStringLiteral("a.txt")), "old\r\n");
}

// A folder named b.txt stands where the file would go. The write must report that path and leave
// the folder in place, and CurrentFile stays on a.txt.
TEST_F(TextFilesTest, WriteOverAFolderIsRefusedAndTheFolderStays) {
  Write(QStringLiteral("a.txt"), "old\r\n");
  QDir(Folder()).mkpath(QStringLiteral("b.txt"));
  EditorState state;
  ASSERT_TRUE(ReadTextFile(state, Path(QStringLiteral("a.txt"))).opened);
  const QString why = WriteTextFile(state, Path(QStringLiteral("b.txt")), QStringLiteral("x"));
  EXPECT_TRUE(why.contains(Path(QStringLiteral("b.txt")))) << why.toStdString();
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("b.txt"))).isDir());
  EXPECT_EQ(state.CurrentFile, QStringLiteral("a.txt"));
}

// Files are looked for first in ProgramFolder, then in share/zunta beside ProgramFolder's parent;
// here bin's parent is the project folder. A name found in neither place gives an empty path.
TEST_F(TextFilesTest, DataFilesAreFoundBesideTheProgramThenInShare) {
  QDir(Folder()).mkpath(QStringLiteral("bin"));
  QDir(Folder()).mkpath(QStringLiteral("share/zunta"));
  Write(QStringLiteral("bin/hinagata.txt"), "t");
  Write(QStringLiteral("share/zunta/black.gif"), "g");
  EditorState state;
  state.ProgramFolder = Path(QStringLiteral("bin"));
  EXPECT_EQ(EditorDataFile(state, QStringLiteral("hinagata.txt")),
            Path(QStringLiteral("bin/hinagata.txt")));
  EXPECT_EQ(EditorDataFile(state, QStringLiteral("black.gif")),
            Path(QStringLiteral("share/zunta/black.gif")));
  EXPECT_TRUE(EditorDataFile(state, QStringLiteral("ZUNTA.lib")).isEmpty());
}

// An installed editor finds the player in ../lib/zunta, a link to the installed player; a copy
// beside the program (a build folder) comes first.
TEST_F(TextFilesTest, TheKernelIsFoundThroughALinkInLibThenBesideTheProgramFirst) {
  // ProgramFolder is games, so ../lib/zunta resolves to lib/zunta inside the project folder, which
  // holds ZUNTA.lib as a link.
  QDir(Folder()).mkpath(QStringLiteral("games"));
  QDir(Folder()).mkpath(QStringLiteral("lib/zunta"));
  Write(QStringLiteral("games/zunta"), "player");
  // A relative link target counts from the link's own folder lib/zunta, so ../../games/zunta
  // reaches the file written above.
  ASSERT_TRUE(QFile::link(QStringLiteral("../../games/zunta"),
                          Path(QStringLiteral("lib/zunta/ZUNTA.lib"))));
  EditorState state;
  state.ProgramFolder = Path(QStringLiteral("games"));
  const QString kernel = EditorDataFile(state, QStringLiteral("ZUNTA.lib"));
  EXPECT_EQ(kernel, Path(QStringLiteral("lib/zunta/ZUNTA.lib")));
  // Reading through the link gives the player's bytes, while the path returned is the link's own
  // path, not its target.
  EXPECT_EQ(Read(QStringLiteral("lib/zunta/ZUNTA.lib")), "player");
  // Once a file of the same name lies in ProgramFolder, that file is chosen over the one in lib.
  Write(QStringLiteral("games/ZUNTA.lib"), "beside");
  EXPECT_EQ(EditorDataFile(state, QStringLiteral("ZUNTA.lib")),
            Path(QStringLiteral("games/ZUNTA.lib")));
  // The search order, each folder ending in a separator: the program folder, then ../lib/zunta,
  // then ../share/zunta.
  EXPECT_EQ(EditorDataFolders(state),
            QStringList({Path(QStringLiteral("games/")), Path(QStringLiteral("lib/zunta/")),
                         Path(QStringLiteral("share/zunta/"))}));
}

TEST_F(TextFilesTest, TheProgramFolderIsWhereThisProgramLies) {
  // A default-made EditorState fills ProgramFolder by itself, and it must equal ZUNTA_BIN_DIR.
  EXPECT_EQ(EditorState().ProgramFolder, QStringLiteral(ZUNTA_BIN_DIR));
}

}  // namespace
