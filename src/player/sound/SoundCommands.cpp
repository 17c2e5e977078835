#include "player/sound/SoundCommands.h"

#include <QTimer>

#include "player/engine/PlayerState.h"
#include "player/engine/TemporaryFiles.h"
#include "player/sound/MediaControl.h"
#include "player/sound/Music.h"
#include "player/sound/MusicTimer.h"
#include "player/sound/SoundFiles.h"
#include "player/sound/SoundPlayer.h"

namespace {

// The name the open music device was opened with.
QString openMusic;

void CloseMusic() {
  Media().Send(QStringLiteral("stop ID1"));
  Media().Send(QStringLiteral("close ID1"));
  openMusic.clear();
}

// Opens the piece under the alias ID1 and plays it; the loop of Timer1 starts it again whenever
// it has ended. While a piece is open the open fails and that piece plays on.
void OpenAndPlay(const QString& name) {
  const QString path = SoundFilePath(name, QLatin1String("zunta.mid"));
  if (Media().Send(QStringLiteral("open ") + path + QStringLiteral(" alias ID1")).ok) {
    openMusic = name;
  }
  Media().Send(QStringLiteral("set ID1 time format milliseconds"));
  Media().Send(QStringLiteral("play ID1"));
  if (!Timer1().isActive()) {
    Timer1().start();
  }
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
    Timer1().stop();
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
  Timer1().stop();
  if (!name.isEmpty()) {
    OpenAndPlay(name);
  }
}

void StopMusicAndSound() {
  CloseMusic();
  SoundEffects().Play(QStringLiteral("1"), kSoundLoop);
}
