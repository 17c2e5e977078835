#include "player/sound/Volume.h"

#include <algorithm>
#include <atomic>

namespace {

// The music's is read on the audio thread.
std::atomic<int> musicVolume{100};
int soundVolume = 100;

}  // namespace

int MusicVolume() {
  return musicVolume.load();
}

void SetMusicVolume(int percent) {
  musicVolume = std::clamp(percent, 0, 100);
}

int SoundVolume() {
  return soundVolume;
}

void SetSoundVolume(int percent) {
  soundVolume = std::clamp(percent, 0, 100);
}
