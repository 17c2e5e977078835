/*
 * Tests IsPlayableWave on WAVE files built in memory, and through PlaySE that an implausible file
 * gives the default sound at once. Wave assembles a RIFF file from a Header: a format chunk with
 * its fields in little-endian order, an extension when the tag is the extensible one, and a data
 * chunk of silent bytes, placed after or before the format chunk. Each WaveCase pairs such a
 * header with whether the check must accept it, and PrintTo names the case by its description in
 * test output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "AudioCapture.h"
#include "SoundTest.h"
#include "platform/Folders.h"
#include "player/sound/SoundCommands.h"
#include "player/sound/WaveCheck.h"

namespace {

// Appends the low bytes of value, least significant first, as WAVE fields are stored; e.g. 22050
// in 4 bytes appends 0x22, 0x56, 0x00, 0x00.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

// The defaults describe 16-bit stereo at 22050 Hz with a consistent block of 4 bytes; each case
// changes only the fields it names.
struct Header {
  uint16_t tag = 1;
  uint32_t channels = 2;
  uint32_t rate = 22050;
  uint32_t blockAlign = 4;
  uint32_t bits = 16;
  uint32_t dataBytes = 400;
  // Puts the data chunk ahead of the format chunk.
  bool dataFirst = false;
  uint16_t subTag = 0;  // for the extensible tag: the coding its sub-format names
};

std::string Wave(const Header& h) {
  std::string fmt;
  Put(fmt, h.tag, 2);
  Put(fmt, h.channels, 2);
  Put(fmt, h.rate, 4);
  // The byte rate is derived rather than set, so it always agrees with rate and block size: 22050
  // × 4 = 88200 by default.
  Put(fmt, h.rate * h.blockAlign, 4);
  Put(fmt, h.blockAlign, 2);
  Put(fmt, h.bits, 2);
  // Only the extensible tag gets an extension: its size, the valid bits, a channel mask, then the
  // sub-format whose first two bytes carry subTag, followed by the fixed rest of its identifier.
  if (h.tag == 0xFFFE) {
    Put(fmt, 22, 2);
    Put(fmt, h.bits, 2);
    Put(fmt, 3, 4);
    Put(fmt, h.subTag, 2);
    fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  std::string fmtChunk = "fmt ";
  Put(fmtChunk, static_cast<uint32_t>(fmt.size()), 4);
  fmtChunk += fmt;
  std::string dataChunk = "data";
  Put(dataChunk, h.dataBytes, 4);
  dataChunk += std::string(h.dataBytes, '\0');
  // dataFirst swaps the chunk order, to check that the format must come before the data.
  const std::string body = "WAVE" + (h.dataFirst ? dataChunk + fmtChunk : fmtChunk + dataChunk);
  std::string riff = "RIFF";
  // The RIFF size counts everything after itself: the WAVE word and both chunks.
  Put(riff, static_cast<uint32_t>(body.size()), 4);
  return riff + body;
}

struct WaveCase {
  const char* what;
  Header header;
  bool playable;
};

// Lets gtest print a case by its description instead of its raw bytes.
void PrintTo(const WaveCase& c, std::ostream* out) {
  *out << c.what;
}

class WaveCheckTest : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveCheckTest, ImplausibleFormatsAreNoSound) {
  EXPECT_EQ(IsPlayableWave(Wave(GetParam().header)), GetParam().playable) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WaveCheckTest,
    testing::Values(
        WaveCase{"16-bit stereo", {}, true},
        WaveCase{"8-bit mono at 1000 Hz",
                 {.channels = 1, .rate = 1000, .blockAlign = 1, .bits = 8},
                 true},
        WaveCase{"999 Hz", {.rate = 999}, false}, WaveCase{"4 Hz", {.rate = 4}, false},
        WaveCase{"384000 Hz", {.rate = 384000}, true},
        WaveCase{"384001 Hz", {.rate = 384001}, false},
        WaveCase{"no channel", {.channels = 0, .blockAlign = 0}, false},
        WaveCase{"9 channels", {.channels = 9, .blockAlign = 18}, false},
        WaveCase{"12-bit PCM", {.blockAlign = 3, .bits = 12}, false},
        WaveCase{"block of another size", {.blockAlign = 8}, false},
        WaveCase{"32-bit float", {.tag = 3, .blockAlign = 8, .bits = 32}, true},
        WaveCase{"8-bit float", {.tag = 3, .blockAlign = 2, .bits = 8}, false},
        WaveCase{"IMA ADPCM", {.tag = 0x11, .blockAlign = 1024, .bits = 4}, true},
        WaveCase{"extensible PCM", {.tag = 0xFFFE, .subTag = 1}, true},
        WaveCase{"extensible PCM at 2 Hz", {.tag = 0xFFFE, .rate = 2, .subTag = 1}, false},
        WaveCase{"unknown coding", {.tag = 0x55}, false},
        WaveCase{"data before format", {.dataFirst = true}, false},
        // 1000 Hz mono makes 44.1 output frames of every input frame: 40 MB of bytes would
        // take more than 1 GiB.
        WaveCase{"too long once converted",
                 {.channels = 1, .rate = 1000, .blockAlign = 1, .bits = 8, .dataBytes = 6100000},
                 false}));

TEST(WaveFileCheckTest, TruncatedOrForeignFilesAreNoSound) {
  const std::string good = Wave({});
  EXPECT_TRUE(IsPlayableWave(good));
  EXPECT_FALSE(IsPlayableWave(good.substr(0, 30)));  // cut inside the format chunk
  // Twelve bytes end right after the WAVE word, with no chunk at all.
  EXPECT_FALSE(IsPlayableWave(good.substr(0, 12)));
  // A RIFF file of another form type.
  EXPECT_FALSE(IsPlayableWave("RIFF\x04\x00\x00\x00WAVX"));
  EXPECT_FALSE(IsPlayableWave(""));
}

class ImplausibleWaveTest : public SoundTest {};

// A file that claims 4 Hz for 3300 samples would play for 14 minutes, holding the script, the
// window and its close button, from a resampled copy of 145 MB.
TEST_F(ImplausibleWaveTest, PlaySeGivesTheDefaultSoundAtOnce) {
  QFile tone(SoundFixtures() + QStringLiteral("/tone8mono.wav"));
  ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
  QByteArray bytes = tone.readAll();
  ASSERT_EQ(bytes.mid(24, 4), QByteArray("\x11\x2B\x00\x00", 4));  // 11025 Hz
  // Offset 24 holds the sample rate, as the check above shows, and 28 the bytes per second; both
  // become 4 while the data stays as long as before.
  bytes.replace(24, 4, QByteArray("\x04\x00\x00\x00", 4));
  bytes.replace(28, 4, QByteArray("\x04\x00\x00\x00", 4));
  QTemporaryDir novel;
  QFile slow(novel.filePath(QStringLiteral("slow.wav")));
  ASSERT_TRUE(slow.open(QIODevice::WriteOnly));
  slow.write(bytes);
  slow.close();
  // The command now reads its sound from this temporary folder instead of the fixtures.
  SetNovelFolder(novel.path());

  const int64_t mark = CaptureMark();
  QElapsedTimer clock;
  clock.start();
  Run(PlaySE, QStringLiteral("<PlaySE:slow.wav:>"));
  // Under two seconds: the file is refused instead of being played for minutes.
  EXPECT_LT(clock.elapsed(), 2000);
  WaitForAudio(0.1);
  // The default sound is heard in its place.
  EXPECT_GE(LoudWindows(CapturedSince(mark)), 10);
}

}  // namespace
