/*
 * Tests how DecideBoundMode judges a program file. A file with no bound data plays loose
 * (BoundMode 0, no problem). A bound file has its index read into State and CurrentBoundProgram.
 * An unusable one is refused with a problem and no entries. DecideFor writes the bytes to a
 * temporary program and returns the mode with the problem, and TearDown decides on a missing path
 * to leave loose mode for the next test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "BoundTestFiles.h"
#include "boundformat/BoundIndex.h"
#include "boundformat/BoundLayout.h"
#include "boundformat/BoundWriter.h"
#include "boundformat/TestPattern.h"
#include "player/engine/BoundProgram.h"
#include "player/engine/PlayerState.h"

namespace {

// ValidBound().substr(kKernel.size()) is the bound data alone, which several cases splice behind
// other bytes.
const std::string kKernel = SmallKernel(4096);

// A bound executable of two files: TOP.txt and a picture large enough for the data area.
std::string ValidBound() {
  const BoundBuild build = BuildBoundExecutable(
      kKernel,
      {{QStringLiteral("TOP.txt"), "<END>\r\n"}, {QStringLiteral("bg.bmp"), Pattern(20000, 1)}});
  EXPECT_EQ(build.problem, QString());
  return build.executable;
}

struct Decision {
  int16_t boundMode;
  QString problem;
};

Decision DecideFor(const std::string& bytes) {
  // The folder goes when DecideFor returns, so whatever the tests check afterwards was read during
  // the decision.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("program"));
  WriteTestFile(path, bytes);
  const QString problem = DecideBoundMode(path);
  return {State().BoundMode, problem};
}

class BoundModeTest : public ::testing::Test {
 protected:
  void TearDown() override { DecideBoundMode(QStringLiteral("/nonexistent/program")); }
};

TEST_F(BoundModeTest, ABoundExecutableHasItsIndexReadAtOnce) {
  const Decision decision = DecideFor(ValidBound());
  EXPECT_EQ(decision.boundMode, 1);
  EXPECT_EQ(decision.problem, QString());
  // TOP.txt holds the 7 bytes "<END>\r\n", and bg.bmp's 20000 bytes follow them at 7; the body is
  // 28 characters.
  const std::string body = "2!TOP.txt!7!!bg.bmp!20000!7!";
  EXPECT_EQ(State().FileIndexText, QString::fromLatin1("!" + body + std::string(kEndMarker)));
  // The data starts 56 bytes past the kernel and the body: 4096 + 56 + 28 = 4180.
  EXPECT_EQ(State().DataStart, static_cast<double>(kKernel.size() + 56 + body.size()));
  ASSERT_EQ(CurrentBoundProgram().entries.size(), 2u);
  EXPECT_EQ(CurrentBoundProgram().entries[1].name, QStringLiteral("bg.bmp"));
}

TEST_F(BoundModeTest, PlaysLooseWithoutDataBehindAKernel) {
  const std::string bound = ValidBound();
  // Neither case has bound data behind a kernel that can be measured, so the novel plays loose.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"the kernel alone", kKernel},
      {"no ELF file", "#!/bin/sh\n" + bound.substr(kKernel.size())},
  };
  for (const auto& c : cases) {
    const Decision decision = DecideFor(c.bytes);
    EXPECT_EQ(decision.boundMode, 0) << c.what;
    EXPECT_EQ(decision.problem, QString()) << c.what;
    EXPECT_TRUE(State().FileIndexText.isEmpty()) << c.what;
  }
  // A program that cannot be read is loose mode too, not an error.
  EXPECT_EQ(DecideBoundMode(QStringLiteral("/nonexistent/program")), QString());
  EXPECT_EQ(State().BoundMode, 0);
}

TEST_F(BoundModeTest, RefusesABoundExecutableWhoseIndexIsUnusable) {
  const std::string bound = ValidBound();
  const std::string marker(kBeginMarker);
  const std::string end(kEndMarker);
  // Each case has bytes after the kernel, so the mode is bound, but its index is unusable. The
  // last case drops the kernel's final 10 bytes, so the bound data begins inside it.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"the marker and nothing else", kKernel + marker},
      {"no end marker", kKernel + marker + "1!TOP.txt!7!!" + Pattern(20000, 1)},
      {"a field that is no number",
       kKernel + marker + "1!TOP.txt!seven!!" + end + Pattern(20000, 1)},
      {"cut off inside the data", bound.substr(0, bound.size() - 1)},
      {"an index longer than 10240 bytes",
       kKernel + marker + "1!" + std::string(10300, 'n') + "!7!!" + end + Pattern(20000, 1)},
      {"bytes appended without a marker", kKernel + Pattern(90000, 1)},
      {"the data shifted by a stray byte", kKernel + "x" + bound.substr(kKernel.size())},
      {"a single stray byte", kKernel + "x"},
      {"the marker inside the kernel",
       bound.substr(0, kKernel.size() - 10) + bound.substr(kKernel.size())},
  };
  for (const auto& c : cases) {
    const Decision decision = DecideFor(c.bytes);
    EXPECT_EQ(decision.boundMode, 1) << c.what;
    EXPECT_FALSE(decision.problem.isEmpty()) << c.what;
    EXPECT_TRUE(CurrentBoundProgram().entries.empty()) << c.what;
  }
}

// The player itself, damaged: its headers no longer describe the file, so that it cannot tell
// whether data is bound behind it. It is refused as broken rather than played as a bare player.
TEST_F(BoundModeTest, RefusesAPlayerWhoseImageCannotBeMeasured) {
  QFile player(QStringLiteral(ZUNTA_BIN_DIR "/zunta"));
  ASSERT_TRUE(player.open(QIODevice::ReadOnly));
  const std::string bytes = player.readAll().toStdString();
  // The undamaged player must pass before its damaged copies are tried.
  ASSERT_EQ(DecideFor(bytes).problem, QString());
  // e_shoff of a 64-bit ELF file lies at 40, e_shentsize at 58 and e_shnum at 60.
  const auto damaged = [&](size_t at, const std::string& with) {
    // Overwrites bytes in place, so the copy keeps the file's length.
    std::string copy = bytes;
    copy.replace(at, with.size(), with);
    return copy;
  };
  // Cutting the player short, or spoiling its section table's offset or entry size, must give a
  // problem whatever follows it.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut a little before its end", bytes.substr(0, bytes.size() - 100)},
      {"cut with data bound behind it",
       bytes.substr(0, bytes.size() - 100) + ValidBound().substr(kKernel.size())},
      {"the section table moved past the end", damaged(40, std::string("\xFF\xFF\xFF\x7F", 4))},
      {"section entries made larger", damaged(58, std::string("\xFF\x7F", 2))},
  };
  for (const auto& c : cases) {
    const Decision decision = DecideFor(c.bytes);
    EXPECT_FALSE(decision.problem.isEmpty()) << c.what;
    EXPECT_TRUE(CurrentBoundProgram().entries.empty()) << c.what;
  }
}

}  // namespace
