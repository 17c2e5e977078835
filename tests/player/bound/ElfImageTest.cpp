/*
 * Tests ElfImageLength, which takes an opened file and yields the length of the ELF image its
 * headers describe, or nothing for a file it refuses. ImageLengthOf writes the bytes into a
 * temporary directory, opens the file read-only and asks. The cases cover the built player itself,
 * with and without bytes appended, synthetic layouts of both word widths and byte orders, and
 * broken or foreign files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "BoundTestFiles.h"
#include "common/Files.h"
#include "player/bound/ElfImage.h"

namespace {

// The file is read before return, while the temporary directory still exists; a failed open is
// only recorded, and the call still goes ahead.
std::optional<uint64_t> ImageLengthOf(const std::string& bytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("program"));
  WriteTestFile(path, bytes);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return ElfImageLength(file);
}

// Appending 70000 bytes must not change the result: the length comes from the headers, not from
// the file size.
TEST(ElfImageLength, OfThePlayerIsItsFileLengthAlsoWithBytesAppended) {
  const std::optional<std::string> player = ReadWholeFile(QStringLiteral(ZUNTA_BIN_DIR "/zunta"));
  ASSERT_TRUE(player);
  EXPECT_EQ(ImageLengthOf(*player), player->size());
  EXPECT_EQ(ImageLengthOf(*player + std::string(70000, 'x')), player->size());
}

TEST(ElfImageLength, ReachesTheFurthestTableSegmentOrSectionWithFileBytes) {
  const auto layout = [](bool wide, bool bigEndian, std::vector<ElfPiece> segments,
                         std::vector<ElfPiece> sections, uint64_t sectionTable,
                         uint64_t fileLength) {
    return ElfLayout{wide,         bigEndian, std::move(segments), std::move(sections),
                     sectionTable, fileLength};
  };
  // Each length is the furthest end among the header, segments, section table and sections. For
  // example, a table at 3000 with two 64-byte entries ends at 3128. A table at 2000 with one entry
  // ends at 2064, which is the answer when the only section is type 8, whose 100000 bytes take no
  // file space. In 32-bit files an entry is 40 bytes, so a table at 2000 ends at 2040.
  const struct {
    const char* what;
    ElfLayout layout;
    uint64_t length;
  } cases[] = {
      {"the file header alone", layout(true, false, {}, {}, 0, 100), 64},
      {"a segment", layout(true, false, {{1, 0, 4096}}, {}, 0, 5000), 4096},
      {"the section header table",
       layout(true, false, {{1, 0, 1000}}, {{0, 0, 0}, {1, 64, 900}}, 3000, 3500), 3000 + 2 * 64},
      {"a section behind the table",
       layout(true, false, {{1, 0, 1000}}, {{1, 2500, 1000}}, 2000, 4000), 3500},
      {"a section without file bytes",
       layout(true, false, {{1, 0, 1000}}, {{8, 3000, 100000}}, 2000, 4000), 2064},
      {"32-bit, big-endian", layout(false, true, {{1, 0, 3000}}, {{1, 100, 200}}, 2000, 3100),
       3000},
      {"32-bit, a section table last",
       layout(false, false, {{1, 0, 1000}}, {{1, 100, 200}}, 2000, 3100), 2040},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageLengthOf(MakeElf(c.layout)), c.length) << c.what;
  }
}

// A 40-byte prefix is shorter than a 64-bit header. When the table lies at 5000 in a 4096-byte
// file, Put leaves out its entries, but the header still points there.
TEST(ElfImageLength, RefusesFilesThatAreNoSoundElfImage) {
  ElfLayout beyond;
  beyond.segments = {{1, 0, 9000}};
  beyond.fileLength = 4096;
  ElfLayout tableBeyond;
  tableBeyond.sections = {{1, 0, 100}};
  tableBeyond.sectionTable = 5000;
  tableBeyond.fileLength = 4096;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"text", "#!/bin/sh\necho no ELF\n"},
      {"a cut-off header", SmallKernel().substr(0, 40)},
      {"a segment beyond the file", MakeElf(beyond)},
      {"a section table beyond the file", MakeElf(tableBeyond)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageLengthOf(c.bytes), std::nullopt) << c.what;
  }
}

}  // namespace
