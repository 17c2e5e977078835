/*
 * Tests NormaliseMidiFile, which takes a MIDI file, bare or inside a RIFF container and with any
 * number of tracks and other chunks. It returns one format-0 file with a single track, or nothing
 * together with a stated problem. It also checks how the desktop music output reports a file it
 * cannot play. The helpers build chunks and headers big-endian from plain numbers. Expected
 * outputs are therefore written with the same helpers, and refusals run as a parameterised table.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <iostream>
#include <sstream>

#include "SoundTest.h"
#include "player/sound/MidiFile.h"
#include "player/sound/MidiMusic.h"

namespace {

// Writes the most significant byte first; for example, BigEndian(480, 2) gives the bytes 0x01,
// 0xE0.
std::string BigEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
  return out;
}

// A chunk is its 4-byte id, its body length as 4 big-endian bytes, and then the body.
std::string Chunk(const std::string& id, const std::string& body) {
  return id + BigEndian(static_cast<uint32_t>(body.size()), 4) + body;
}

std::string Header(int format, int tracks, int division = 480) {
  return Chunk("MThd", BigEndian(format, 2) + BigEndian(tracks, 2) + BigEndian(division, 2));
}

// Each int keeps only its low 8 bits as a char, which lets tests write bytes as plain numbers.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int value : values) {
    out.push_back(static_cast<char>(value));
  }
  return out;
}

// Two tracks behind a chunk of song information. The second continues its running status
// across a lyric event; both have events at tick 0.
const std::string kTrackA = Bytes({0x00, 0x90, 0x3C, 0x64,            // 0: note on
                                   0x60, 0x80, 0x3C, 0x40,            // 96: note off
                                   0x00, 0xFF, 0x2F, 0x00});          // end at 96
const std::string kTrackB = Bytes({0x00, 0xB0, 0x07, 0x64,            // 0: volume
                                   0x30, 0xC0, 0x13,                  // 48: program
                                   0x10, 0x90, 0x40, 0x64,            // 64: note on
                                   0x00, 0xFF, 0x05, 0x02, 'l', 'a',  // 64: lyric
                                   0x81, 0x00, 0x40, 0x00,    // 192: note off by running status
                                   0x20, 0xFF, 0x2F, 0x00});  // end at 224
// The expected merge of the two tracks: events in order of absolute tick with delta times
// recomputed, the running-status event written with its status, the lyric kept, and a single end
// of track.
const std::string kMerged =
    Bytes({0x00, 0x90, 0x3C, 0x64, 0x00, 0xB0, 0x07, 0x64, 0x30, 0xC0, 0x13,
           0x10, 0x90, 0x40, 0x64, 0x00, 0xFF, 0x05, 0x02, 'l',  'a',  0x20,
           0x80, 0x3C, 0x40, 0x60, 0x90, 0x40, 0x00, 0x20, 0xFF, 0x2F, 0x00});

TEST(MidiNormaliseTest, TracksMergeIntoOneInTimeOrderWithEveryStatusWritten) {
  // The chunk that is not MTrk stands before the tracks and must be passed over.
  const std::string file =
      Header(1, 2) + Chunk("XFIH", "info") + Chunk("MTrk", kTrackA) + Chunk("MTrk", kTrackB);
  EXPECT_EQ(NormaliseMidiFile(file, nullptr), Header(0, 1) + Chunk("MTrk", kMerged));
}

TEST(MidiNormaliseTest, AMidiFileInsideARiffFileIsFound) {
  const std::string midi = Header(0, 1, 96) + Chunk("MTrk", kTrackA);
  // The RIFF size is left at zero, and the "data" chunk's size is written little-endian with only
  // its low byte set. This works because midi here is 14 + 8 + 12 = 34 bytes.
  std::string riff = "RIFF" + std::string(4, '\0') + "RMID" + "data";
  riff += Bytes({static_cast<int>(midi.size()), 0, 0, 0}) + midi;
  EXPECT_EQ(NormaliseMidiFile(riff, nullptr), Header(0, 1, 96) + Chunk("MTrk", kTrackA));
}

TEST(MidiNormaliseTest, ATrackEndsWhereItBreaks) {
  // A data byte with no status before it, a track cut inside an event, a byte no event starts
  // with: each track keeps what came before.
  const std::string file =
      Header(1, 3) + Chunk("MTrk", Bytes({0x00, 0x90, 0x3C, 0x64, 0x10})) +
      Chunk("MTrk", Bytes({0x05, 0x3C, 0x64})) +
      Chunk("MTrk", Bytes({0x20, 0x91, 0x3C, 0x64, 0x00, 0xF8, 0x00, 0x91, 0x3D, 0x64}));
  // Only the complete note from the first and third tracks remains, followed by one end of track;
  // the second track contributes nothing.
  const std::string merged =
      Bytes({0x00, 0x90, 0x3C, 0x64, 0x20, 0x91, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00});
  EXPECT_EQ(NormaliseMidiFile(file, nullptr), Header(0, 1) + Chunk("MTrk", merged));
}

TEST(MidiNormaliseTest, ManyTracksBecomeOne) {
  std::string file = Header(1, 400);
  for (int i = 0; i < 400; ++i) {
    file += Chunk("MTrk", Bytes({i % 100, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00}));
  }
  const std::optional<std::string> merged = NormaliseMidiFile(file, nullptr);
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->substr(0, 14), Header(0, 1));
  EXPECT_EQ(merged->find("MTrk", 18), std::string::npos);
  // 400 notes of four bytes with their delta times, and the end of the track.
  EXPECT_EQ(merged->size(), 14 + 8 + 400 * 4 + 4);
}

struct RefusalCase {
  const char* what;
  std::string bytes;
};

// Lets gtest name each parameter by its description instead of dumping its bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.what;
}

class MidiRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(MidiRefusalTest, SaysWhyNothingCanBePlayed) {
  std::string problem;
  EXPECT_FALSE(NormaliseMidiFile(GetParam().bytes, &problem)) << GetParam().what;
  EXPECT_FALSE(problem.empty()) << GetParam().what;
}

// Each case must fail with a problem text: no bytes, a RIFF file that holds a WAV, a header cut
// short, an unknown format, a division of zero, and a file with no track chunk.
INSTANTIATE_TEST_SUITE_P(
    Files, MidiRefusalTest,
    testing::Values(RefusalCase{"empty", ""},
                    RefusalCase{"a WAV file", std::string("RIFF\4\0\0\0WAVE", 12)},
                    RefusalCase{"header cut short", Header(0, 1).substr(0, 12)},
                    RefusalCase{"format 3", Header(3, 1) + Chunk("MTrk", kTrackA)},
                    RefusalCase{"time division 0", Header(0, 1, 0) + Chunk("MTrk", kTrackA)},
                    RefusalCase{"no track", Header(0, 1) + Chunk("XFIH", "info")}));

class UnplayableMusicTest : public SoundTest {};

TEST_F(UnplayableMusicTest, OneLineOnStandardErrorNamesTheFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("broken.mid"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Writes a short 22-byte file that the desktop music output cannot open.
  file.write("MThd\0\0\0\6\0\1\0\2\1\340XFIH\0\0\0\0", 22);
  file.close();

  std::ostringstream captured;
  // Standard error is redirected only around Open and is restored before the checks, so gtest's
  // own output is not captured.
  std::streambuf* const standardError = std::cerr.rdbuf(captured.rdbuf());
  const MusicOutput::Opened opened = DesktopMusic().Open(path.toStdU16String());
  std::cerr.rdbuf(standardError);
  EXPECT_FALSE(opened.ok);
  const QString said = QString::fromStdString(captured.str());
  EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
  EXPECT_TRUE(said.contains(path)) << said.toStdString();
  // After this failed open, the mode reads "closed".
  EXPECT_EQ(MusicMode(), QStringLiteral("closed"));
}

}  // namespace
