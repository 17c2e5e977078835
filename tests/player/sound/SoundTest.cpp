#include "SoundTest.h"

#include "AudioCapture.h"
#include "platform/Folders.h"
#include "player/PlayerParts.h"
#include "player/engine/PlayerState.h"
#include "player/sound/AudioOutput.h"
#include "player/sound/MidiMusic.h"
#include "player/sound/SoundCommands.h"

void SoundTest::SetUp() {
  AssemblePlayer();
  SetNovelFolder(SoundFixtures());
  State().BoundMode = 0;
  // The capture runs from here on, whether or not the test's first command opens the output.
  ASSERT_TRUE(OpenAudioOutput());
}

void SoundTest::TearDown() {
  StopMusicAndSound();
}

QString SoundTest::MusicMode() {
  const MusicOutput& music = DesktopMusic();
  if (!music.IsOpen()) {
    return QStringLiteral("closed");
  }
  return music.IsPlaying() ? QStringLiteral("playing") : QStringLiteral("stopped");
}
