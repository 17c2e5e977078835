/*
 * Tests for reading and writing the project file, a CP932 text of CR LF lines: the executable
 * name, the project folder, then one name for each file. LoadProject fills an EditorState and
 * records the path as the last project only on success; a failed load leaves the state as it was.
 * SaveProject, AddProjectFile and RebuildFileList work from that state. These tests expect
 * SaveProject and AddProjectFile to merge rows the file gained meanwhile, to skip writing when
 * nothing changed, and to refuse files that are not project files and names CP932 cannot hold.
 * ProjectFilePath resolves a project name to a path that must stay inside the folder.
 */
#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "FullDisk.h"
#include "ProjectFixture.h"
#include "common/Cp932.h"
#include "editor/project/EditorSettings.h"
#include "editor/project/ProjectFile.h"

namespace {

using ProjectFileTest = ProjectFixture;

// A project file's text in CP932 bytes.
std::string Bytes(const QString& text) {
  return EncodeCp932(text);
}

struct LoadCase {
  const char* label;
  const char* text;  // the project file, "%F" standing for the folder line
  std::vector<const char*> files;
};

class LoadProjectTest : public ProjectFixture, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadProjectTest, ReadsTheHeaderAndEveryNameLine) {
  const LoadCase& c = GetParam();
  // Folder() is put in for %F only after the text is decoded from UTF-8, so the folder line is
  // written in CP932 like the rest.
  Write(QStringLiteral("p.QRX"), Bytes(QString::fromUtf8(c.text).replace("%F", Folder())));
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("p.QRX"))));
  EXPECT_EQ(state.ExeName, QStringLiteral("Novel.EXE"));
  EXPECT_EQ(state.ProjectFolder, Folder());
  QStringList expected;
  for (const char* name : c.files) {
    expected.append(QString::fromUtf8(name));
  }
  EXPECT_EQ(state.ProjectFiles, expected);
  // LastFileIndex is one less than the count of names, so it is -1 for a project without names.
  EXPECT_EQ(state.LastFileIndex(), expected.size() - 1);
  EXPECT_EQ(state.ProjectPath, Path(QStringLiteral("p.QRX")));
  EXPECT_EQ(ReadLastProject(), Path(QStringLiteral("p.QRX")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadProjectTest,
    testing::Values(
        LoadCase{"TwoLines", "Novel.EXE\r\n%F\r\n", {}},
        LoadCase{"TwoLinesWithoutFinalBreak", "Novel.EXE\r\n%F", {}},
        LoadCase{"Names", "Novel.EXE\r\n%F\r\ntop.txt\r\nblack.gif\r\n", {"top.txt", "black.gif"}},
        LoadCase{"EmptyNameLine",
                 "Novel.EXE\r\n%F\r\ntop.txt\r\n\r\nb.gif\r\n",
                 {"top.txt", "", "b.gif"}},
        LoadCase{"TrailingEmptyLine", "Novel.EXE\r\n%F\r\ntop.txt\r\n\r\n", {"top.txt", ""}},
        LoadCase{"DuplicatesKept", "Novel.EXE\r\n%F\r\na.txt\r\na.txt\r\n", {"a.txt", "a.txt"}},
        LoadCase{
            "CaseDiffers", "Novel.EXE\r\n%F\r\nTop.txt\r\ntop.txt\r\n", {"Top.txt", "top.txt"}},
        LoadCase{"BareLineFeeds", "Novel.EXE\n%F\ntop.txt\n", {"top.txt"}},
        LoadCase{"NamesReadWhole", "Novel.EXE\r\n%F\r\n  a, b.txt \r\n", {"  a, b.txt "}},
        LoadCase{"JapaneseNames", "Novel.EXE\r\n%F\r\n背景.bmp\r\n", {"背景.bmp"}},
        LoadCase{"FieldsSkipLeadingBlanks", "  Novel.EXE\r\n  %F  \r\n", {}},
        LoadCase{"FieldsEndAtAComma", "Novel.EXE,x\r\n%F,y\r\n", {}},
        LoadCase{"QuotedFields", "\"Novel.EXE\"\r\n\"%F\"\r\n", {}},
        LoadCase{"FolderWithoutTrailingSeparator", "Novel.EXE\r\n%F.\r\n", {}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.label; });

struct FailCase {
  const char* label;
  std::string bytes;
};

class LoadProjectFailureTest : public ProjectFixture,
                               public testing::WithParamInterface<FailCase> {};

TEST_P(LoadProjectFailureTest, FailsAndKeepsTheStateAsItWas) {
  // A successful load comes first, so the test can show the failed load below kept every field and
  // the last-project record.
  Write(QStringLiteral("good.QRX"), "Good.EXE\r\n" + Folder().toStdString() + "\r\ntop.txt\r\n");
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("good.QRX"))));
  Write(QStringLiteral("bad.QRX"), GetParam().bytes);
  EXPECT_FALSE(LoadProject(state, Path(QStringLiteral("bad.QRX"))));
  EXPECT_EQ(state.ExeName, QStringLiteral("Good.EXE"));
  EXPECT_EQ(state.ProjectFolder, Folder());
  EXPECT_EQ(state.ProjectFiles, QStringList{QStringLiteral("top.txt")});
  EXPECT_EQ(state.ProjectPath, Path(QStringLiteral("good.QRX")));
  EXPECT_EQ(ReadLastProject(), Path(QStringLiteral("good.QRX")));
}

// The header is followed by count names f0.txt, f1.txt and so on, one per line; 10000 names load
// and 10001 do not.
std::string ManyNames(int count) {
  std::string text = "Novel.EXE\r\n/tmp/\r\n";
  for (int i = 0; i < count; ++i) {
    text += "f" + std::to_string(i) + ".txt\r\n";
  }
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadProjectFailureTest,
    testing::Values(FailCase{"Empty", ""}, FailCase{"OneLine", "Novel.EXE\r\n"},
                    FailCase{"TooManyNames", ManyNames(10001)},
                    FailCase{"Picture", std::string("GIF89a\x01\0\x01\0\r\n/tmp/\r\n", 16)},
                    FailCase{"EmptyFolderLine", "Novel.EXE\r\n\r\ntop.txt\r\n"},
                    FailCase{"BytesCp932CannotRead", "Novel.EXE\r\n/tmp/\r\n\x81\x7F.gif\r\n"},
                    FailCase{"FolderThatDoesNotExist", "Novel.EXE\r\n/no/such/folder/\r\n"}),
    [](const testing::TestParamInfo<FailCase>& info) { return info.param.label; });

TEST_F(ProjectFileTest, MissingFileAndEmptyPathFailToLoad) {
  EditorState state;
  EXPECT_FALSE(LoadProject(state, Path(QStringLiteral("none.QRX"))));
  EXPECT_FALSE(LoadProject(state, QString()));
  EXPECT_TRUE(state.ProjectPath.isEmpty());
  EXPECT_TRUE(ReadLastProject().isEmpty());
}

TEST_F(ProjectFileTest, ARelativeProjectPathIsRecordedAbsolute) {
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n.\r\n");
  const QString before = QDir::currentPath();
  // The current folder is restored before the ASSERT below, since a failing ASSERT returns at once
  // and would leave later tests in Folder().
  ASSERT_TRUE(QDir::setCurrent(Folder()));
  EditorState state;
  const bool loaded = LoadProject(state, QStringLiteral("p.QRX"));
  QDir::setCurrent(before);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(state.ProjectPath, Path(QStringLiteral("p.QRX")));
  EXPECT_EQ(ReadLastProject(), Path(QStringLiteral("p.QRX")));
  EXPECT_EQ(state.ProjectFolder, Folder());
}

TEST_F(ProjectFileTest, TenThousandNamesLoad) {
  Write(QStringLiteral("p.QRX"), ManyNames(10000));
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("p.QRX"))));
  EXPECT_EQ(state.LastFileIndex(), 9999);
}

TEST_F(ProjectFileTest, BackslashFolderLineIsAccepted) {
  // Backslashes and no final line break together; the folder still reads back in the fixture's own
  // form.
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n" + Folder().replace(u'/', u'\\').toStdString());
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("p.QRX"))));
  EXPECT_EQ(state.ProjectFolder, Folder());
}

TEST_F(ProjectFileTest, RelativeFolderLineIsTakenFromTheProjectFileAndWrittenBackAsRead) {
  QDir(Folder()).mkpath(QStringLiteral("novel"));
  Write(QStringLiteral("novel/p.QRX"), "Novel.EXE\r\n.\r\ntop.txt\r\n");
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("novel/p.QRX"))));
  // A relative folder line is resolved against the folder holding the project file, not against
  // the current folder.
  EXPECT_EQ(state.ProjectFolder, Folder() + QStringLiteral("novel/"));
  ASSERT_TRUE(SaveProject(state, state.ProjectPath).isEmpty());
  // Saving to the same path writes the folder line back as "." rather than the resolved folder.
  EXPECT_EQ(Read(QStringLiteral("novel/p.QRX")), "Novel.EXE\r\n.\r\ntop.txt\r\n");
}

TEST_F(ProjectFileTest, ProjectSavedElsewhereGetsTheAbsoluteFolder) {
  QDir(Folder()).mkpath(QStringLiteral("novel"));
  Write(QStringLiteral("novel/p.QRX"), "Novel.EXE\r\n.\r\n");
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("novel/p.QRX"))));
  ASSERT_TRUE(SaveProject(state, Path(QStringLiteral("copy.QRX"))).isEmpty());
  // A copy saved in another folder cannot use ".", so it gets the absolute folder resolved at
  // load.
  EXPECT_EQ(Read(QStringLiteral("copy.QRX")),
            "Novel.EXE\r\n" + Folder().toStdString() + "novel/\r\n");
}

TEST_F(ProjectFileTest, EmptyNovelIsExactlyTwoLines) {
  EditorState state;
  state.ExeName = QStringLiteral("Untitled.EXE");
  state.ProjectFolder = Folder();
  ASSERT_TRUE(SaveProject(state, Path(QStringLiteral("Untitled.QRX"))).isEmpty());
  EXPECT_EQ(Read(QStringLiteral("Untitled.QRX")),
            "Untitled.EXE\r\n" + Folder().toStdString() + "\r\n");
  EXPECT_EQ(state.ProjectPath, Path(QStringLiteral("Untitled.QRX")));
  EXPECT_EQ(ReadLastProject(), Path(QStringLiteral("Untitled.QRX")));
}

TEST_F(ProjectFileTest, SavedProjectLoadsBackTheSame) {
  EditorState state;
  // Header fields end at a comma when loaded, so this round trip passes only if the saved form
  // keeps the comma of this executable name.
  state.ExeName = QStringLiteral("My Novel, 2.EXE");
  state.ProjectFolder = Folder();
  // The empty name in the middle has to survive both the save and the load.
  state.ProjectFiles = {QStringLiteral("top.txt"), QString(), QStringLiteral("背景.bmp")};
  ASSERT_TRUE(SaveProject(state, Path(QStringLiteral("p.QRX"))).isEmpty());
  EditorState loaded;
  ASSERT_TRUE(LoadProject(loaded, Path(QStringLiteral("p.QRX"))));
  EXPECT_EQ(loaded.ExeName, state.ExeName);
  EXPECT_EQ(loaded.ProjectFolder, state.ProjectFolder);
  EXPECT_EQ(loaded.ProjectFiles, state.ProjectFiles);
}

TEST_F(ProjectFileTest, FailedSaveSaysSoAndChangesNothing) {
  EditorState state;
  state.ExeName = QStringLiteral("Untitled.EXE");
  state.ProjectFolder = Folder();
  ASSERT_TRUE(SaveProject(state, Path(QStringLiteral("p.QRX"))).isEmpty());
  const QString missing = Path(QStringLiteral("no/such/folder/q.QRX"));
  const QString why = SaveProject(state, missing);
  // The reason names the path that failed, and the state and the last-project record keep the
  // earlier project.
  EXPECT_TRUE(why.contains(missing)) << why.toStdString();
  EXPECT_EQ(state.ProjectPath, Path(QStringLiteral("p.QRX")));
  EXPECT_EQ(ReadLastProject(), Path(QStringLiteral("p.QRX")));
}

TEST_F(ProjectFileTest, RebuildDropsLaterDuplicatesAndKeepsCase) {
  // RebuildFileList reads the names from the file at ProjectPath and keeps the first of each exact
  // repeat: a.txt, b.gif, a.txt, A.txt, "", "", b.gif give a.txt, b.gif, A.txt, "", so index 3 is
  // the last.
  const std::string file = "Novel.EXE\r\n" + Folder().toStdString() +
                           "\r\na.txt\r\nb.gif\r\na.txt\r\nA.txt\r\n\r\n\r\nb.gif\r\n";
  Write(QStringLiteral("p.QRX"), file);
  EditorState state;
  state.ProjectPath = Path(QStringLiteral("p.QRX"));
  RebuildFileList(state);
  const QStringList names{QStringLiteral("a.txt"), QStringLiteral("b.gif"), QStringLiteral("A.txt"),
                          QString()};
  EXPECT_EQ(state.List1.stringList(), QStringList{u'+' + Folder()} + names);
  EXPECT_EQ(state.ProjectFiles, names);
  EXPECT_EQ(state.LastFileIndex(), 3);
  // The rebuild does not write: the project file keeps its duplicates until the next save.
  EXPECT_EQ(Read(QStringLiteral("p.QRX")), file);
}

TEST_F(ProjectFileTest, RebuildShowsOnlyTheFolderRowForAProjectWithoutFiles) {
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n" + Folder().toStdString() + "\r\n");
  EditorState state;
  state.ProjectPath = Path(QStringLiteral("p.QRX"));
  RebuildFileList(state);
  EXPECT_EQ(state.List1.stringList(), QStringList{u'+' + Folder()});
  EXPECT_EQ(state.LastFileIndex(), -1);
}

// With the file gone, the rebuild shows the names already in the state instead of emptying the
// list.
TEST_F(ProjectFileTest, RebuildAfterTheProjectFileVanishedKeepsTheNames) {
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n" + Folder().toStdString() + "\r\na.txt\r\n");
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("p.QRX"))));
  QFile::remove(Path(QStringLiteral("p.QRX")));
  RebuildFileList(state);
  EXPECT_EQ(state.List1.stringList(), (QStringList{u'+' + Folder(), QStringLiteral("a.txt")}));
}

TEST_F(ProjectFileTest, AddedNameIsSavedAtOnceWithoutDuplicateCheck) {
  EditorState state;
  state.ExeName = QStringLiteral("Untitled.EXE");
  state.ProjectFolder = Folder();
  ASSERT_TRUE(SaveProject(state, Path(QStringLiteral("p.QRX"))).isEmpty());
  ASSERT_TRUE(AddProjectFile(state, QStringLiteral("top.txt")).isEmpty());
  // The second add of the same name is kept too, and each add is saved to the file at once.
  ASSERT_TRUE(AddProjectFile(state, QStringLiteral("top.txt")).isEmpty());
  EXPECT_EQ(Read(QStringLiteral("p.QRX")),
            "Untitled.EXE\r\n" + Folder().toStdString() + "\r\ntop.txt\r\ntop.txt\r\n");
}

TEST_F(ProjectFileTest, AddingToAFullProjectIsRefused) {
  Write(QStringLiteral("p.QRX"), ManyNames(10000));
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("p.QRX"))));
  // With 10000 names already present, the add returns a reason, and neither the state nor the file
  // changes.
  EXPECT_FALSE(AddProjectFile(state, QStringLiteral("more.txt")).isEmpty());
  EXPECT_EQ(state.LastFileIndex(), 9999);
  EXPECT_EQ(Read(QStringLiteral("p.QRX")), ManyNames(10000));
}

TEST_F(ProjectFileTest, AddThatCannotBeSavedIsUndone) {
  EditorState state;
  state.ProjectFolder = Folder();
  // The folder in this path does not exist, so the save fails and the added name is taken back out
  // of the state.
  state.ProjectPath = Path(QStringLiteral("missing/p.QRX"));
  EXPECT_FALSE(AddProjectFile(state, QStringLiteral("top.txt")).isEmpty());
  EXPECT_EQ(state.LastFileIndex(), -1);
}

struct NameCase {
  const char* name;
  bool accepted;
};

class ProjectFilePathTest : public ProjectFixture, public testing::WithParamInterface<NameCase> {};

TEST_P(ProjectFilePathTest, ResolvesInsideTheFolderOnly) {
  EditorState state;
  state.ProjectFolder = Folder();
  const ResolvedPath resolved = ProjectFilePath(state, QString::fromUtf8(GetParam().name));
  EXPECT_EQ(resolved.error.isEmpty(), GetParam().accepted) << resolved.error.toStdString();
  if (GetParam().accepted) {
    // An accepted name resolves under Folder(), and a refused one gives an empty path along with
    // the reason.
    EXPECT_TRUE(resolved.path.startsWith(Folder()));
  } else {
    EXPECT_TRUE(resolved.path.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectFilePathTest,
                         testing::Values(NameCase{"top.txt", true}, NameCase{"sub/a.gif", true},
                                         NameCase{"sub\\a.gif", true},
                                         NameCase{"/etc/passwd", false},
                                         NameCase{"..\\..\\x.txt", false},
                                         NameCase{"sub/../../x.txt", false},
                                         NameCase{"C:\\x.txt", false}, NameCase{"", false}));

TEST_F(ProjectFileTest, ProjectNamesFindFilesWhateverTheirCase) {
  Write(QStringLiteral("Top.TXT"), "x");
  EditorState state;
  state.ProjectFolder = Folder();
  // The lookup finds the file whatever the case of the name and returns the path with the case
  // used on disk.
  EXPECT_EQ(ProjectFilePath(state, QStringLiteral("top.txt")).path,
            Path(QStringLiteral("Top.TXT")));
}

struct NotAProjectCase {
  const char* label;
  std::string bytes;
  const char* reason;  // the start of the reason given
};

class NotAProjectTest : public ProjectFixture,
                        public testing::WithParamInterface<NotAProjectCase> {};

// A file that is no project file is refused with its reason, and nothing can write it back.
TEST_P(NotAProjectTest, IsRefusedWithItsReasonAndNeverWritten) {
  Write(QStringLiteral("p.QRX"), GetParam().bytes);
  EditorState state;
  QString why;
  // The third argument receives the reason for the refusal.
  EXPECT_FALSE(LoadProject(state, Path(QStringLiteral("p.QRX")), &why));
  // The reason is the common sentence, then a line break, then the part particular to the case,
  // which is matched only at its start.
  EXPECT_TRUE(why.contains(QStringLiteral("はプロジェクトファイルではありません。\n") +
                           QString::fromUtf8(GetParam().reason)))
      << why.toStdString();
  // After the refused load, neither a rebuild nor an add may write over the file that is no
  // project file.
  RebuildFileList(state);
  EXPECT_FALSE(AddProjectFile(state, QStringLiteral("top.txt")).isEmpty());
  EXPECT_EQ(Read(QStringLiteral("p.QRX")), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotAProjectTest,
    testing::Values(
        NotAProjectCase{"Picture", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0\r\n.\r\n", 16),
                        "文字でないデータ"},
        NotAProjectCase{"Script", "<Image Load:bg.jpg:0:0:>\r\n<PTO>\r\n<PTO>\r\n",
                        "2 行目のフォルダ"},
        NotAProjectCase{"Unreadable", "Novel.EXE\r\n.\r\nm\x81\x7Fmo.txt\r\n", "3 行目に"},
        NotAProjectCase{"NoFolderLine", "Novel.EXE\r\n", "2 行目にプロジェクトのフォルダ"}),
    [](const testing::TestParamInfo<NotAProjectCase>& info) { return info.param.label; });

TEST_F(ProjectFileTest, RowsAnotherProgramAddedAreKeptWhenSaving) {
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n.\r\ntop.txt\r\ngone.gif\r\n");
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("p.QRX"))));
  // Meanwhile a build in a terminal adds rows at the front, and another removes one.
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n.\r\nbg.jpg\r\nbgm.mid\r\ntop.txt\r\n");
  // The add merges with what the file holds now: the state's rows keep their order with mine.gif
  // after them, and the rows found only in the file follow. gone.gif stays because the state still
  // lists it.
  ASSERT_TRUE(AddProjectFile(state, QStringLiteral("mine.gif")).isEmpty());
  EXPECT_EQ(Read(QStringLiteral("p.QRX")),
            "Novel.EXE\r\n.\r\ntop.txt\r\ngone.gif\r\nmine.gif\r\nbg.jpg\r\nbgm.mid\r\n");
  // The five rows are top.txt, gone.gif, mine.gif, bg.jpg and bgm.mid.
  EXPECT_EQ(state.ProjectFiles.size(), 5);
}

TEST_F(ProjectFileTest, AFileTurnedIntoSomethingElseMeanwhileIsNotOverwritten) {
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n.\r\ntop.txt\r\n");
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("p.QRX"))));
  const std::string picture("GIF89a\0\0", 8);
  Write(QStringLiteral("p.QRX"), picture);
  EXPECT_TRUE(AddProjectFile(state, QStringLiteral("mine.gif"))
                  .contains(QStringLiteral("プロジェクトファイルでない内容")));
  EXPECT_EQ(Read(QStringLiteral("p.QRX")), picture);
}

TEST_F(ProjectFileTest, SavingWhatTheFileHoldsDoesNotWriteIt) {
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n.\r\ntop.txt\r\n");
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("p.QRX"))));
  // The file's inode, read with stat, is compared before and after the save; the test takes an
  // unchanged inode as a sign that the file was not replaced.
  const auto inode = [&] {
    struct stat status {};
    ::stat(QFile::encodeName(Path(QStringLiteral("p.QRX"))).constData(), &status);
    return status.st_ino;
  };
  const auto before = inode();
  ASSERT_TRUE(SaveProject(state, state.ProjectPath).isEmpty());
  EXPECT_EQ(inode(), before);
}

// A FIFO would block the editor for ever: it is refused at once as no regular file.
TEST_F(ProjectFileTest, AFifoIsNoProjectFile) {
  const QString fifo = Path(QStringLiteral("p.QRX"));
  // 0600 gives the owner read and write; ASSERT_EQ stops the test if the FIFO could not be made.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EditorState state;
  QString why;
  EXPECT_FALSE(LoadProject(state, fifo, &why));
  EXPECT_TRUE(why.contains(QStringLiteral("通常のファイルではありません"))) << why.toStdString();
}

using namespace std::string_view_literals;

struct UnholdableNameCase {
  const char* label;
  std::u16string_view name;  // with its length, so that a NUL inside it stays part of it
  const char* says;
};

class UnholdableNameTest : public ProjectFixture,
                           public testing::WithParamInterface<UnholdableNameCase> {};

// A name the project file cannot hold as it stands is refused where it enters, never written as
// "?" or cut in two.
TEST_P(UnholdableNameTest, IsRefusedAndTheProjectKept) {
  Write(QStringLiteral("p.QRX"), "Novel.EXE\r\n.\r\ntop.txt\r\n");
  EditorState state;
  ASSERT_TRUE(LoadProject(state, Path(QStringLiteral("p.QRX"))));
  // The name is built with its explicit length, so "a\0b.gif" keeps all seven characters.
  const QString name = QString::fromUtf16(GetParam().name.data(), GetParam().name.size());
  const QString why = AddProjectFile(state, name);
  EXPECT_TRUE(why.contains(QString::fromUtf8(GetParam().says))) << why.toStdString();
  // AddProjectFile gives the same reason as ProjectNameProblem, so both refuse a name by the same
  // check.
  EXPECT_EQ(ProjectNameProblem(name), why);
  EXPECT_EQ(Read(QStringLiteral("p.QRX")), "Novel.EXE\r\n.\r\ntop.txt\r\n");
  // Neither the file nor the state gains the refused name.
  EXPECT_EQ(state.ProjectFiles, QStringList{QStringLiteral("top.txt")});
}

// Characters outside CP932 are refused, and so are the line feed and NUL control characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnholdableNameTest,
    testing::Values(UnholdableNameCase{"Accent", u"mémo.txt"sv, "文字「é」はシフトJISで書けません"},
                    UnholdableNameCase{"Emoji", u"a😀.gif"sv, "文字「😀」"},
                    UnholdableNameCase{"LineBreak", u"a\nb.gif"sv, "制御文字"},
                    UnholdableNameCase{"Nul", u"a\0b.gif"sv, "制御文字"}),
    [](const testing::TestParamInfo<UnholdableNameCase>& info) { return info.param.label; });

TEST_F(ProjectFileTest, JapaneseNamesAndTabsAreHeld) {
  // A full-width space and half-width kana are accepted, and a tab is not refused as a control
  // character.
  EXPECT_EQ(ProjectNameProblem(QStringLiteral("背景　ｱ.bmp")), QString());
  EXPECT_EQ(ProjectNameProblem(QStringLiteral("a\tb.gif")), QString());
}

// A folder CP932 cannot name is written as "." when the project file lies in it, and refused
// otherwise: "caf?/" would name another folder.
TEST_F(ProjectFileTest, AFolderCp932CannotHoldIsWrittenRelativeOrRefused) {
  ASSERT_TRUE(QDir(Folder()).mkpath(QStringLiteral("café")));
  EditorState state;
  state.ExeName = QStringLiteral("Untitled.EXE");
  state.ProjectFolder = Path(QStringLiteral("café/"));
  ASSERT_TRUE(SaveProject(state, Path(QStringLiteral("café/p.QRX"))).isEmpty());
  // The project file lies in the folder, so the folder line is written as "." and never has to
  // spell the é.
  EXPECT_EQ(Read(QStringLiteral("café/p.QRX")), "Untitled.EXE\r\n.\r\n");
  EditorState loaded;
  ASSERT_TRUE(LoadProject(loaded, Path(QStringLiteral("café/p.QRX"))));
  EXPECT_EQ(loaded.ProjectFolder, Path(QStringLiteral("café/")));
  // Saved elsewhere, the folder would have to be written out in full, which CP932 cannot do, so
  // the save is refused and no file is created.
  const QString why = SaveProject(state, Path(QStringLiteral("elsewhere.QRX")));
  EXPECT_TRUE(why.contains(QStringLiteral("文字「é」はシフトJISで書けません")))
      << why.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("elsewhere.QRX"))));
}

TEST_F(ProjectFileTest, AFullDiskKeepsTheProjectFile) {
  FullDisk disk;
  const QString path = disk.Path() + QStringLiteral("p.QRX");
  ASSERT_TRUE(WriteWholeFile(path, "Novel.EXE\r\n.\r\ntop.txt\r\n").isEmpty());
  EditorState state;
  ASSERT_TRUE(LoadProject(state, path));
  disk.Fill();
  // The appended name is too large to fit on the filled disk, so the save has to fail partway.
  state.ProjectFiles.append(QString::fromStdString(FullDisk::TooMuch()));
  const QString why = SaveProject(state, path);
  // The reason ends with the disk's own reason, and the file on disk still holds the three lines
  // it held before.
  EXPECT_TRUE(why.endsWith(disk.Reason())) << why.toStdString();
  EXPECT_EQ(ReadWholeFile(path), std::string("Novel.EXE\r\n.\r\ntop.txt\r\n"));
}

}  // namespace
