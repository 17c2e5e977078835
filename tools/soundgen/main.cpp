// Writes the demo novel's music and effects and the sound test fixtures, all our own making:
//   make_sound_media DEMO_FOLDER FIXTURE_FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "soundgen/Effects.h"
#include "soundgen/Music.h"

namespace {

// Returns false and reports the path if the file cannot be opened, written or flushed. On success
// it prints the size in bytes and the path.
bool Write(const std::string& folder, const std::string& name, const std::string& bytes) {
  const std::string path = folder + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The check comes after close, so a failed final flush is caught as well as a failed open or
  // write.
  if (!out) {
    std::fprintf(stderr, "make_sound_media: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%8zu  %s\n", bytes.size(), path.c_str());
  return true;
}

}  // namespace

// Exits with 2 on wrong usage, with 1 if any file fails to write, and with 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sound_media DEMO_FOLDER FIXTURE_FOLDER\n");
    return 2;
  }
  const std::string demo = argv[1];
  const std::string fixtures = argv[2];
  // Because && short-circuits, the first failed write skips every later file. Each braced list
  // fills WaveFormat in field order: rate, channels, bits per sample, then title.
  bool ok = Write(demo, "town.mid", TownTheme()) && Write(demo, "night.mid", NightTheme()) &&
            Write(demo, "chime.wav", ChimeEffect({22050, 2, 16, "chime"})) &&
            Write(demo, "click.wav", ClickEffect({11025, 1, 8, ""})) &&
            Write(demo, "knock.wav", KnockEffect({22050, 1, 16, ""})) &&
            Write(demo, "bell.wav", BellEffect({22050, 2, 8, ""}));
  // The leading ok && means that no fixtures are written once a demo file has failed. The last
  // fixture has a .wav name but holds plain text rather than RIFF data.
  ok = ok && Write(fixtures, "loop2s.mid", LoopTestPiece()) &&
       Write(fixtures, "sustained.mid", SustainedPiece()) &&
       Write(fixtures, "tune0.mid", ShortTune(0)) && Write(fixtures, "tune1.mid", ShortTune(1)) &&
       Write(fixtures, "tracks380.mid", ManyTracksPiece(380)) &&
       Write(fixtures, "status-meta.mid", StatusThroughMetaPiece()) &&
       Write(fixtures, "foreign-chunk.mid", ForeignChunkPiece()) &&
       Write(fixtures, "tone8mono.wav", ToneEffect({11025, 1, 8, ""}, 0.3)) &&
       Write(fixtures, "tone16mono.wav", ToneEffect({22050, 1, 16, ""}, 0.3)) &&
       Write(fixtures, "tone8stereo.wav", ToneEffect({22050, 2, 8, ""}, 0.3)) &&
       Write(fixtures, "tone16stereo.wav", ToneEffect({44100, 2, 16, "tone"}, 0.3)) &&
       Write(fixtures, "notwave.wav", "This file holds text, not a sound.\r\n");
  return ok ? 0 : 1;
}
