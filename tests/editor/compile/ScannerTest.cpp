#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QSet>

#include "common/Cp932.h"
#include "editor/compile/ProjectFolder.h"
#include "editor/compile/ReferenceScanner.h"

namespace {

// Scans row of the project folder with the list given and returns the list it left.
struct Scanned {
  QStringList list;
  QStringList problems;
};

Scanned Scan(const ProjectFolder& project, const QString& row, QStringList list) {
  ReferenceScan scan(list);
  ScanFrom(scan, project.Path(), row);
  return {list, scan.problems};
}

TEST(ReferenceScanner, PutsEachNameFirstInTheOrderFoundFollowingNewScriptsAtOnce) {
  ProjectFolder project;
  project.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<Image Load:a.gif:>"),
                                                  QStringLiteral("<File Change to:b.txt:>"),
                                                  QStringLiteral("はじめ<PlaySE:c.wav:>")});
  project.WriteScript(QStringLiteral("b.txt"), {QStringLiteral("<Splite Load:d.bmp:>")});
  const Scanned scanned = Scan(project, QStringLiteral("top.txt"), {QStringLiteral("top.txt")});
  EXPECT_EQ(scanned.list, QStringList({"c.wav", "d.bmp", "b.txt", "a.gif", "top.txt"}));
  EXPECT_TRUE(scanned.problems.isEmpty()) << scanned.problems.join(u'\n').toStdString();
}

TEST(ReferenceScanner, TakesTheFirstArgumentOfEveryLineThatContainsACommandText) {
  ProjectFolder project;
  project.WriteScript(
      QStringLiteral("top.txt"),
      {// Plain containment: a commented-out line counts.
       QStringLiteral("//<Image Load:old.gif:>"),
       // Two rows of the table apply; the file is listed once.
       QStringLiteral("<PlaySEASync:bell.wav:>"),
       // "STOP" names no file; every other music name does.
       QStringLiteral("<PlayBGM:STOP:>"), QStringLiteral("<PlayBGM:town.mid:>"),
       // Names differing only in letter case are different rows.
       QStringLiteral("<Image Show:bg.gif:3:>"), QStringLiteral("<Image Show:BG.GIF:0:>"),
       // Letter case of the command text counts; an empty argument names nothing.
       QStringLiteral("<image load:lower.gif:>"), QStringLiteral("<Image Load::>"),
       QStringLiteral("<Include:inc.txt:>")});
  project.WriteScript(QStringLiteral("inc.txt"), {QStringLiteral("text only")});
  const Scanned scanned = Scan(project, QStringLiteral("top.txt"), {});
  // The scanned script itself is listed last, so it comes first.
  EXPECT_EQ(scanned.list, QStringList({"top.txt", "inc.txt", "BG.GIF", "bg.gif", "town.mid",
                                       "bell.wav", "old.gif"}));
}

TEST(ReferenceScanner, ScansEveryScriptOnceWhenScriptsChangeToEachOther) {
  ProjectFolder project;
  project.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<File Change to:a.txt:>"),
                                                  QStringLiteral("<File Change to:top.txt:>")});
  project.WriteScript(QStringLiteral("a.txt"), {QStringLiteral("<File Change to:top.txt:>"),
                                                QStringLiteral("<File Change to:a.txt:>"),
                                                QStringLiteral("<Image Load:a.gif:>")});
  const Scanned scanned = Scan(project, QStringLiteral("top.txt"), {QStringLiteral("top.txt")});
  EXPECT_EQ(scanned.list, QStringList({"a.gif", "a.txt", "top.txt"}));
  EXPECT_TRUE(scanned.problems.isEmpty());
}

TEST(ReferenceScanner, ScriptsAlreadyListedAreNotScanned) {
  ProjectFolder project;
  project.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<File Change to:b.txt:>")});
  project.WriteScript(QStringLiteral("b.txt"), {QStringLiteral("<Image Load:b.gif:>")});
  const Scanned scanned = Scan(project, QStringLiteral("top.txt"),
                               {QStringLiteral("b.txt"), QStringLiteral("top.txt")});
  EXPECT_EQ(scanned.list, QStringList({"b.txt", "top.txt"}));
}

TEST(ReferenceScanner, OpensScriptsWhateverTheLetterCaseOfTheirNames) {
  ProjectFolder project;
  project.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<File Change to:SUB.TXT:>")});
  project.WriteScript(QStringLiteral("sub.txt"), {QStringLiteral("<Image Load:s.gif:>")});
  const Scanned scanned = Scan(project, QStringLiteral("TOP.TXT"), {});
  EXPECT_EQ(scanned.list, QStringList({"TOP.TXT", "s.gif", "SUB.TXT"}));
  EXPECT_TRUE(scanned.problems.isEmpty());
}

TEST(ReferenceScanner, ReportsAScriptThatCannotBeOpenedOnceAndGoesOn) {
  ProjectFolder project;
  project.WriteScript(QStringLiteral("top.txt"),
                      {QStringLiteral("<Include:gone.txt:>"), QStringLiteral("<Include:gone.txt:>"),
                       QStringLiteral("<Image Load:after.gif:>")});
  const Scanned scanned = Scan(project, QStringLiteral("top.txt"), {});
  EXPECT_EQ(scanned.list, QStringList({"top.txt", "after.gif", "gone.txt"}));
  ASSERT_EQ(scanned.problems.size(), 1);
  EXPECT_TRUE(scanned.problems[0].contains(QStringLiteral("「top.txt」の 1 行目")));
  EXPECT_TRUE(scanned.problems[0].contains(QStringLiteral("gone.txt")));
}

TEST(ReferenceScanner, RefusesNamesLeadingOutsideTheFolder) {
  ProjectFolder project;
  project.Write(QStringLiteral("outside.txt"), "<Image Load:secret.gif:>\r\n");
  project.WriteScript(QStringLiteral("novel/top.txt"),
                      {QStringLiteral("<File Change to:../outside.txt:>"),
                       QStringLiteral("<Image Load:/etc/passwd:>"),
                       QStringLiteral("<Image Load:pics\\..\\..\\x.gif:>"),
                       QStringLiteral("<Image Load:pics\\in.gif:>")});
  QStringList list;
  ReferenceScan scan(list);
  ScanFrom(scan, project.Path() + QStringLiteral("novel/"), QStringLiteral("top.txt"));
  EXPECT_EQ(list, QStringList({"top.txt", "pics\\in.gif"}));
  ASSERT_EQ(scan.problems.size(), 3);
  EXPECT_TRUE(scan.problems[0].contains(QStringLiteral("../outside.txt")));
  EXPECT_TRUE(scan.problems[1].contains(QStringLiteral("/etc/passwd")));

  // A row of the list is held to the same rule.
  const Scanned row = Scan(project, QStringLiteral("../outside.txt"), {});
  EXPECT_TRUE(row.list.isEmpty());
  EXPECT_EQ(row.problems.size(), 1);
}

TEST(ReferenceScanner, ReadsScriptsInEachFormThePlayerReadsWithAnyLineEnds) {
  ProjectFolder project;
  // CP932 with a lone CR and a lone LF; "ソ" ends in the byte of "\\".
  project.Write(QStringLiteral("top.txt"),
                EncodeCp932(QStringLiteral(
                    "ソ\r<Image Load:背景ソ.gif:>\n\r\n<Include:u.txt:>\r\n<Include:v.txt:>\r\n"
                    "<Include:w.txt:>")));
  project.Write(
      QStringLiteral("u.txt"),
      "\xEF\xBB\xBF\n\n" + QStringLiteral("<PlaySE:音.wav:>\r\n<Include:gone.txt:>").toStdString());
  // UTF-8 without a byte-order mark, and UTF-16 with one.
  project.Write(QStringLiteral("v.txt"), QStringLiteral("<PlayBGM:曲.mid:>").toStdString());
  const QString utf16 = QStringLiteral("\uFEFF<Image Load:夜.gif:>");
  project.Write(QStringLiteral("w.txt"),
                std::string(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2));
  const Scanned scanned = Scan(project, QStringLiteral("top.txt"), {QStringLiteral("top.txt")});
  EXPECT_EQ(scanned.list, QStringList({"夜.gif", "w.txt", "曲.mid", "v.txt", "gone.txt", "音.wav",
                                       "u.txt", "背景ソ.gif", "top.txt"}));
  ASSERT_EQ(scanned.problems.size(), 1);
  EXPECT_TRUE(scanned.problems[0].startsWith(QStringLiteral("「u.txt」の 4 行目")))
      << scanned.problems[0].toStdString();
}

TEST(AddToFileList, AddsOnlyNewNamesAndTellsWhenTheyAreScripts) {
  QStringList list{QStringLiteral("a.gif")};
  ReferenceScan scan(list);
  EXPECT_FALSE(AddToFileList(scan, QStringLiteral("a.gif")));
  EXPECT_FALSE(AddToFileList(scan, QStringLiteral("A.gif")));
  EXPECT_TRUE(AddToFileList(scan, QStringLiteral("b.Txt")));
  EXPECT_FALSE(AddToFileList(scan, QStringLiteral("b.Txt")));
  EXPECT_FALSE(AddToFileList(scan, QStringLiteral("c.wav")));
  EXPECT_EQ(list, QStringList({"c.wav", "b.Txt", "A.gif", "a.gif"}));
}

// A name the project file cannot hold is not added, so the project is never saved with "?".
TEST(ReferenceScanner, ANameTheProjectFileCannotHoldIsReportedNotAdded) {
  ProjectFolder project;
  project.Write(QStringLiteral("top.txt"),
                "<Image Load:a\xC3\xA9\xC4\x81.gif:>\r\n<PlaySE:b.wav:>\r\n");
  const Scanned scanned = Scan(project, QStringLiteral("top.txt"), {});
  EXPECT_EQ(scanned.list, QStringList({"top.txt", "b.wav"}));
  ASSERT_EQ(scanned.problems.size(), 1);
  EXPECT_TRUE(
      scanned.problems[0].startsWith(QStringLiteral("「top.txt」の 1 行目: 名前「aéā.gif」")))
      << scanned.problems[0].toStdString();
}

// Only regular files are read: a FIFO named by a script is a problem of the scan, not a wait
// for ever.
TEST(ReferenceScanner, AFifoNamedByAScriptIsReportedWithoutBlocking) {
  ProjectFolder project;
  project.WriteScript(QStringLiteral("top.txt"), {QStringLiteral("<File Change to:sub.txt:>")});
  ASSERT_EQ(
      ::mkfifo(QFile::encodeName(project.Path() + QStringLiteral("sub.txt")).constData(), 0600), 0);
  const Scanned scanned = Scan(project, QStringLiteral("top.txt"), {});
  EXPECT_EQ(scanned.list, QStringList({"top.txt", "sub.txt"}));
  ASSERT_EQ(scanned.problems.size(), 1);
  EXPECT_TRUE(scanned.problems[0].contains(QStringLiteral("通常のファイルではありません")))
      << scanned.problems[0].toStdString();
}

// A chain of scripts each changing to the next is scanned with a work list: a chain longer than
// any stack could take ends in every script and picture listed once.
TEST(ReferenceScanner, ALongChainOfScriptsIsScannedWhole) {
  ProjectFolder project;
  constexpr int kLength = 20000;
  for (int i = 0; i < kLength; ++i) {
    QFile file(project.Path() + QStringLiteral("s%1.txt").arg(i));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<File Change to:s%1.txt:>\r\n<Image Load:p%2.gif:>\r\n")
                   .arg(i + 1 < kLength ? i + 1 : 0)
                   .arg(i)
                   .toLatin1());
  }
  const Scanned scanned = Scan(project, QStringLiteral("s0.txt"), {});
  EXPECT_TRUE(scanned.problems.isEmpty());
  ASSERT_EQ(scanned.list.size(), 2 * kLength);
  EXPECT_EQ(QSet<QString>(scanned.list.begin(), scanned.list.end()).size(), 2 * kLength);
  // The first name found is listed first of all, so it stays last.
  EXPECT_EQ(scanned.list.last(), QStringLiteral("s1.txt"));
}

}  // namespace
