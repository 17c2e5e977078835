#include "player/sound/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <cstdlib>

#include "player/sound/SoundProblems.h"

namespace {

enum class OutputState { NotTried, Open, Failed };
OutputState state = OutputState::NotTried;

// Opens SDL's audio with the driver SDL picks (or the one SDL_AUDIODRIVER names) and the mixer
// on it. Returns an empty text on success, else SDL's reason.
QString OpenMixer() {
  if (SDL_Init(SDL_INIT_AUDIO) != 0) {
    return QString::fromUtf8(SDL_GetError());
  }
  if (Mix_OpenAudioDevice(kOutputRate, AUDIO_S16SYS, kOutputChannels, 1024, nullptr, 0) != 0) {
    const QString why = QString::fromUtf8(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why.isEmpty() ? QStringLiteral("unknown error") : why;
  }
  return QString();
}

// Closes the output for good when the application object goes away, before the audio thread could
// reach objects that are being destroyed.
void CloseAudioOutput() {
  if (state != OutputState::Open) {
    return;
  }
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_Quit();
  state = OutputState::Failed;
}

}  // namespace

bool OpenAudioOutput() {
  if (state != OutputState::NotTried) {
    return state == OutputState::Open;
  }
  state = OutputState::Failed;
  // SDL would otherwise take over SIGINT and SIGTERM, and the player could not be stopped.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const char* named = std::getenv("SDL_AUDIODRIVER");
  const QString why = OpenMixer();
  if (!why.isEmpty()) {
    if (named != nullptr && *named != '\0') {
      ReportSoundProblem(
          QStringLiteral("音声ドライバー %1 を開けません（%2）。音楽と効果音は鳴りません。")
              .arg(QString::fromLocal8Bit(named), why));
      return false;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const QString dummyWhy = OpenMixer();
    if (!dummyWhy.isEmpty()) {
      ReportSoundProblem(
          QStringLiteral("音声出力を開けません（%1、dummy: %2）。音楽と効果音は鳴りません。")
              .arg(why, dummyWhy));
      return false;
    }
    ReportSoundProblem(
        QStringLiteral("サウンドデバイスを開けません（%1）。dummy ドライバーで無音のまま続けます。")
            .arg(why));
  }
  Mix_AllocateChannels(1);
  state = OutputState::Open;
  qAddPostRoutine(CloseAudioOutput);
  return true;
}

bool AudioOutputIsOpen() {
  return state == OutputState::Open;
}
