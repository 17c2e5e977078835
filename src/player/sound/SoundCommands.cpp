#include "player/sound/SoundCommands.h"

#include "core/sound/MusicOutput.h"
#include "player/engine/PlayerState.h"
#include "player/engine/TemporaryFiles.h"
#include "player/sound/MidiMusic.h"
#include "player/sound/Music.h"
#include "player/sound/SoundFiles.h"
#include "player/sound/SoundPlayer.h"

namespace {

// The name the open piece was opened with.
QString openMusic;

// Halts and closes the open piece, if any.
void CloseMusic() {
  DesktopMusic().Close();
  openMusic.clear();
}

// The music loop: a piece that has played to its end starts again from its beginning at once.
void RestartMusic() {
  DesktopMusic().Rewind();
  DesktopMusic().Play();
}

// Opens the piece and plays it; the loop starts it again whenever it has ended. While a piece is
// open the open fails and that piece plays on.
void OpenAndPlay(const QString& name) {
  MusicOutput& music = DesktopMusic();
  music.OnEnd(RestartMusic);
  const QString path = SoundFilePath(name, QLatin1String("zunta.mid"));
  if (music.Open(path.toStdU16String()).ok) {
    openMusic = name;
  }
  music.Play();
}

// Plays a sound effect, then deletes the effect copy of a bound novel; with loose files too.
// Deleting a copy that still plays in the background is harmless: the sound was read whole.
void PlayEffect(const Args& a, unsigned flags) {
  const QString path = SoundFilePath(a.Text(0), QLatin1String("zunta.wav"));
  SoundEffects().Play(path, flags);
  DeleteTemporaryFile(QStringLiteral("zunta.wav"));
}

}  // namespace

void PlayBGM(const Args& a) {
  const QString name = a.Text(0);
  // With loose files the path ends with the name, and a path ending in "STOP" stops the music.
  if (name == QLatin1String("STOP") ||
      (State().BoundMode != 1 && name.endsWith(QLatin1String("STOP")))) {
    CloseMusic();
    return;
  }
  OpenAndPlay(name);
}

void PlaySE(const Args& a) {
  PlayEffect(a, kSoundSync);
}

void PlaySEASync(const Args& a) {
  PlayEffect(a, kSoundAsync);
}

QString MusicName() {
  return openMusic;
}

void PlayMusicFromStart(const QString& name) {
  CloseMusic();
  if (!name.isEmpty()) {
    OpenAndPlay(name);
  }
}

void StopMusicAndSound() {
  CloseMusic();
  SoundEffects().Play(QStringLiteral("1"), kSoundLoop);
}
