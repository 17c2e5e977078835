/*
 * Builds bound executables from a short kernel string and a list of files, then takes them apart
 * again with the index reader. Each entry's first bytes must be scrambled and the rest stored as
 * they are, and each entry must come back exactly once unscrambled. Further tests check the
 * minimum size of the data area, the maximum length of the index text, and the names the index
 * refuses.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "boundformat/BoundIndex.h"
#include "boundformat/BoundLayout.h"
#include "boundformat/BoundWriter.h"
#include "core/bound/Scramble.h"
#include "boundformat/TestPattern.h"
#include "common/Cp932.h"

namespace {

const std::string kKernel =
    "\x7F"
    "ELF kernel bytes";

// A bound executable taken apart again.
struct Unbound {
  IndexReading index;
  uint64_t dataStart = 0;
};

// Expects the kernel, then the begin marker. The window starts at the marker's final "!" and the
// file length given to ReadIndex is counted from there, so the data starts index.length bytes
// after the window start.
Unbound Read(const std::string& executable) {
  EXPECT_EQ(executable.substr(0, kKernel.size()), kKernel);
  EXPECT_EQ(executable.substr(kKernel.size(), kBeginMarker.size()), kBeginMarker);
  const size_t windowStart = kKernel.size() + kBeginMarker.size() - 1;
  Unbound unbound;
  unbound.index = ReadIndex(std::string_view(executable).substr(windowStart, kIndexWindowLength),
                            executable.size() - windowStart);
  unbound.dataStart = windowStart + unbound.index.length;
  return unbound;
}

TEST(BuildBoundExecutable, StoresEveryEntrySoThatItComesBackExactly) {
  const std::vector<BoundFile> files = {
      {QStringLiteral("exact.bin"), Pattern(kScrambledLength, 1)},
      {QStringLiteral("zero.bin"), std::string()},
      {QStringLiteral("longer.bin"), Pattern(kScrambledLength + 1, 2)},
      {QStringLiteral("背景.gif"), Pattern(100, 3)},
  };
  const BoundBuild build = BuildBoundExecutable(kKernel, files);
  ASSERT_TRUE(build.problem.isEmpty()) << build.problem.toStdString();
  const Unbound unbound = Read(build.executable);
  ASSERT_TRUE(unbound.index.problem.isEmpty()) << unbound.index.problem.toStdString();
  ASSERT_EQ(unbound.index.entries.size(), files.size());
  // exact.bin is kScrambledLength bytes long, so zero.bin starts at that offset with length 0, and
  // longer.bin, one byte longer, starts at the same offset; the text shows that value as 40961.
  EXPECT_NE(IndexBody(unbound.index.entries).find("!zero.bin!0!40961!longer.bin!40962!40961!"),
            std::string::npos);

  uint64_t dataLength = 0;
  for (size_t k = 0; k < files.size(); ++k) {
    const IndexEntry& entry = unbound.index.entries[k];
    const std::string& original = files[k].contents;
    EXPECT_EQ(DecodeCp932(entry.name), files[k].name);
    EXPECT_EQ(entry.offset, dataLength);
    ASSERT_EQ(entry.length, original.size());
    std::string stored = build.executable.substr(unbound.dataStart + entry.offset, entry.length);
    // Every byte within the scrambled length must differ from the original; a file shorter than
    // that is checked over its whole length.
    for (size_t i = 0; i < std::min(stored.size(), kScrambledLength); ++i) {
      ASSERT_NE(stored[i], original[i]) << files[k].name.toStdString() << " byte " << i;
    }
    if (stored.size() > kScrambledLength) {
      EXPECT_EQ(stored.substr(kScrambledLength), original.substr(kScrambledLength));
    }
    UnscrambleEntry(stored);
    EXPECT_EQ(stored, original) << files[k].name.toStdString();
    dataLength += entry.length;
  }
  // Nothing follows the last entry.
  EXPECT_EQ(unbound.dataStart + dataLength, build.executable.size());
}

// Two 4000-byte files plus the last make 8000 + 2240 = 10240 bytes, which is refused; 2241 gives
// 10241, the smallest length that is built.
TEST(BuildBoundExecutable, NeedsADataAreaOfMoreThan10240Bytes) {
  const struct {
    size_t lastLength;
    bool built;
  } cases[] = {{2240, false}, {2241, true}, {2245, true}};
  for (const auto& c : cases) {
    const BoundBuild build =
        BuildBoundExecutable(kKernel, {{QStringLiteral("TOP.txt"), Pattern(4000, 1)},
                                       {QStringLiteral("a.gif"), Pattern(4000, 2)},
                                       {QStringLiteral("b.mid"), Pattern(c.lastLength, 3)}});
    EXPECT_EQ(build.problem.isEmpty(), c.built) << c.lastLength;
    EXPECT_EQ(build.executable.empty(), !c.built) << c.lastLength;
  }
}

TEST(BuildBoundExecutable, KeepsTheIndexTextWithin10240Bytes) {
  // Two entries whose index text, without the second name, takes this many bytes.
  const std::string fixedPart = IndexText({{"a.bin", 11000, 0}, {"", 0, 11000}});
  for (const size_t indexLength : {size_t{10240}, size_t{10241}}) {
    // The second name pads the index text to exactly indexLength bytes, so the build succeeds only
    // when that is within kMaxIndexTextLength.
    const QString longName(static_cast<qsizetype>(indexLength - fixedPart.size()), u'n');
    const BoundBuild build = BuildBoundExecutable(
        kKernel, {{QStringLiteral("a.bin"), Pattern(11000, 1)}, {longName, std::string()}});
    EXPECT_EQ(build.problem.isEmpty(), indexLength <= kMaxIndexTextLength) << indexLength;
    if (build.problem.isEmpty()) {
      const Unbound unbound = Read(build.executable);
      EXPECT_TRUE(unbound.index.problem.isEmpty());
      // index.length counts from the begin marker's final "!", so adding the rest of the marker
      // gives the whole index text.
      EXPECT_EQ(unbound.index.length + kBeginMarker.size() - 1, indexLength);
    }
  }
}

TEST(BuildBoundExecutable, RefusesNamesTheIndexCannotHold) {
  // An empty name, one holding the "!" field separator, backslash and slash paths, and an accented
  // Latin letter must each be refused.
  for (const QString& name : {QString(), QStringLiteral("a!b.gif"), QStringLiteral("img\\bg.gif"),
                              QStringLiteral("img/bg.gif"), QStringLiteral("caf\u00e9.gif")}) {
    const BoundBuild build = BuildBoundExecutable(
        kKernel, {{name, Pattern(100, 1)}, {QStringLiteral("TOP.txt"), Pattern(20000, 2)}});
    EXPECT_FALSE(build.problem.isEmpty()) << name.toStdString();
    EXPECT_TRUE(build.executable.empty()) << name.toStdString();
  }
}

}  // namespace
