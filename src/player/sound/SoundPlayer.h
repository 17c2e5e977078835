#pragma once

#include <QString>
#include <cstdint>

struct Mix_Chunk;

// How a sound effect is played.
enum SoundFlags : unsigned {
  kSoundSync = 0,   // play to the end before returning, handling no events meanwhile
  kSoundAsync = 1,  // start in the background and return at once
  kSoundLoop = 8,   // repeat until the next sound; only together with kSoundAsync
};

// Sound effects from WAV files over one mixer channel, one sound at a time: every call first
// cuts the sound that is playing. A file that cannot be played (missing, unreadable, no WAV, a
// format that is implausible or the mixer cannot decode) plays a short built-in sound instead. A
// call with kSoundLoop but without kSoundAsync plays nothing and fails: it only stops the sound
// that was playing.
class SoundPlayer {
 public:
  // Returns whether a sound was started.
  bool Play(const QString& path, unsigned flags);
  // Whether a sound is playing.
  bool Playing() const;

 private:
  // Cuts the sound that is playing and frees it.
  void Halt();
  static void ChannelFinished(int channel);

  Mix_Chunk* current_ = nullptr;  // the last sound started, while it may still be playing
};

// The sound-effect player of the process.
SoundPlayer& SoundEffects();
