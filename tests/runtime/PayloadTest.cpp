/*
 * Tests the runtime's payload format: a header recording the kind, a hash, the compressed and
 * unpacked sizes, the entries and the frames. EncodeHeader writes it, and it is read back in two
 * steps: DecodeHeader for the fixed part and the entry count, then DecodeEntries for the list that
 * follows kHeaderBytes. The file also tests which entry names may be unpacked, and that payload
 * sections added to the launcher program are found again by offset and end its image, so bound
 * data can follow.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "player/bound/ElfImage.h"
#include "runtime/ElfSections.h"
#include "runtime/Payload.h"

namespace {

TEST(Payload, HeaderAndEntriesReadBackAsWritten) {
  PayloadHeader header;
  header.kind = PayloadKind::SoundFont;
  header.hash = std::string(kHashLength, 'a');
  header.compressedBytes = 1234;
  header.entries = {{EntryType::Folder, 0755, 0, "lib"},
                    {EntryType::File, 0755, 7, "lib/libx.so.1"},
                    {EntryType::Link, 0777, 9, "lib/libx.so"},
                    {EntryType::File, 0644, 4, "fonts.conf.in"}};
  // Must equal the sum of the entry sizes: 0 + 7 + 9 + 4 = 20.
  header.unpackedBytes = 20;
  // Two frames of 1000 + 234 = 1234 compressed bytes, as compressedBytes says; the second begins
  // with entry 2.
  header.frames = {{1000, 0}, {234, 2}};
  const std::string bytes = EncodeHeader(header);

  PayloadHeader read;
  uint32_t count = 0;
  ASSERT_TRUE(DecodeHeader(bytes, read, count));
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(read.kind, PayloadKind::SoundFont);
  EXPECT_EQ(read.hash, header.hash);
  EXPECT_EQ(read.compressedBytes, 1234u);
  // The fixed part plus the entry list make up the whole encoding.
  EXPECT_EQ(kHeaderBytes + read.listBytes, bytes.size());
  ASSERT_TRUE(DecodeEntries(std::string_view(bytes).substr(kHeaderBytes), count, read));
  ASSERT_EQ(read.entries.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(read.entries[i].type, header.entries[i].type);
    EXPECT_EQ(read.entries[i].mode, header.entries[i].mode);
    EXPECT_EQ(read.entries[i].size, header.entries[i].size);
    EXPECT_EQ(read.entries[i].name, header.entries[i].name);
  }
  // UnpackedName drops the .in ending of this name.
  EXPECT_EQ(UnpackedName(read.entries[3].name), "fonts.conf");
  ASSERT_EQ(read.frames.size(), 2u);
  EXPECT_EQ(read.frames[1].compressedBytes, 234u);
  EXPECT_EQ(read.frames[1].firstEntry, 2u);

  // Cut short, or with contents that do not add up, it is refused.
  EXPECT_FALSE(DecodeEntries(std::string_view(bytes).substr(kHeaderBytes, 20), count, read));
  // One byte more than the entries add up to.
  read.unpackedBytes = 21;
  EXPECT_FALSE(DecodeEntries(std::string_view(bytes).substr(kHeaderBytes), count, read));
  // A header missing its first byte is refused.
  EXPECT_FALSE(DecodeHeader(bytes.substr(1), read, count));
}

// The frames must cover the compressed bytes exactly, the first beginning with the first entry and
// each later one with a later entry.
TEST(Payload, FramesThatDoNotCoverTheContentsInOrderAreRefused) {
  // Frames for three entries of 0, 7 and 9 bytes compressed to 1234. One frame and two well-placed
  // frames are read. Refused are: no frame, too few bytes, too many bytes, a first frame past
  // entry 0, a later frame not past the earlier one's entry, two frames on one entry, and a frame
  // at entry 3 of entries 0 to 2.
  const struct {
    std::vector<PayloadFrame> frames;
    bool read;
  } cases[] = {{{{1234, 0}}, true},
               {{{1000, 0}, {234, 2}}, true},
               {{}, false},
               {{{1000, 0}}, false},
               {{{1000, 0}, {235, 2}}, false},
               {{{1000, 1}, {234, 2}}, false},
               {{{1000, 0}, {234, 0}}, false},
               {{{1000, 0}, {200, 2}, {34, 2}}, false},
               {{{1000, 0}, {234, 3}}, false}};
  for (const auto& c : cases) {
    PayloadHeader header;
    header.hash = std::string(kHashLength, 'a');
    header.compressedBytes = 1234;
    header.entries = {{EntryType::Folder, 0755, 0, "lib"},
                      {EntryType::File, 0755, 7, "lib/a"},
                      {EntryType::File, 0755, 9, "lib/b"}};
    // 0 + 7 + 9.
    header.unpackedBytes = 16;
    header.frames = c.frames;
    const std::string bytes = EncodeHeader(header);
    PayloadHeader read;
    uint32_t count = 0;
    // The header reads whatever the frames are; only DecodeEntries judges them against the
    // entries.
    ASSERT_TRUE(DecodeHeader(bytes, read, count));
    EXPECT_EQ(DecodeEntries(std::string_view(bytes).substr(kHeaderBytes), count, read), c.read)
        << c.frames.size() << " frames";
  }
}

TEST(Payload, NamesThatLeaveTheFolderAreRefused) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {{"zunta", true},        {"lib/libc.so.6", true}, {"", false},
               {"/etc/passwd", false}, {"../x", false},         {"lib/../../x", false},
               {"lib//x", false},      {"lib/", false},         {"./x", false}};
  // Accepted names are relative and non-empty, made only of plain parts: no leading slash, no . or
  // .. part, and no empty part from a doubled or trailing slash.
  for (const auto& c : cases) {
    EXPECT_EQ(SafeEntryName(c.name), c.safe) << c.name;
  }
}

TEST(PayloadSections, AddedToTheLauncherTheyEndItsImageAndReadBack) {
  QFile launcherFile(QStringLiteral(ZUNTA_BIN_DIR "/ZUNTA.launcher"));
  ASSERT_TRUE(launcherFile.open(QIODevice::ReadOnly));
  const std::string launcher = launcherFile.readAll().toStdString();
  const std::vector<std::string> payloads = {std::string(1000, 'r'), "sound font"};
  std::string why;
  // Returns the program with the payloads added as sections, or an empty string with the reason in
  // why.
  const std::string program = WithPayloadSections(launcher, payloads, why);
  ASSERT_FALSE(program.empty()) << why;

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("program"));
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  // The trailing bytes stand for data bound after the image; the sections must still be found, and
  // the image length must stop before them.
  written.write(QByteArray::fromStdString(program + "bound data behind the image"));
  written.close();
  const int fd = open(path.toLocal8Bit().constData(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // Reads the section table through the descriptor and gives the offset and size of each payload,
  // in the order they were added.
  const std::vector<FileSpan> spans = PayloadSections(fd, why);
  close(fd);
  ASSERT_EQ(spans.size(), 2u) << why;
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(program.substr(spans[i].offset, spans[i].size), payloads[i]);
  }
  // The player finds the bound data where the program image ends: behind the payloads.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(ElfImageLength(file), program.size());

  // Bytes that are not a program get no sections and a reason.
  EXPECT_TRUE(WithPayloadSections("not a program", payloads, why).empty());
  EXPECT_FALSE(why.empty());
}

}  // namespace
