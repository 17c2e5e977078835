#include "player/sound/AudioOutput.h"

#include <QCoreApplication>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "platform/QuietStandardError.h"
#include "player/sound/SoundLibraries.h"
#include "player/sound/SoundProblems.h"

namespace {

enum class OutputState { NotTried, Open, Failed };
// Music loads on a thread of its own while sound effects open the output on the window's thread:
// the mutex keeps the opening, the music hook and the closing one at a time.
std::mutex outputMutex;
std::atomic<OutputState> state = OutputState::NotTried;

// Opens SDL's audio with the driver SDL picks (or the one SDL_AUDIODRIVER names) and the mixer
// on it. Returns an empty text on success, else SDL's reason. The audio libraries' own complaints
// about missing devices stay off the terminal: the player says once what it does about them.
QString OpenMixer() {
  const QuietStandardError quiet;
  if (Sound().SDL_Init(SDL_INIT_AUDIO) != 0) {
    return QString::fromUtf8(Sound().SDL_GetError());
  }
  if (Sound().Mix_OpenAudioDevice(kOutputRate, AUDIO_S16SYS, kOutputChannels, 1024, nullptr, 0) !=
      0) {
    const QString why = QString::fromUtf8(Sound().Mix_GetError());
    Sound().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why.isEmpty() ? QStringLiteral("unknown error") : why;
  }
  return QString();
}

// Closes the output for good when the application object goes away, before the audio thread could
// reach objects that are being destroyed.
void CloseAudioOutput() {
  const std::lock_guard lock(outputMutex);
  if (state != OutputState::Open) {
    return;
  }
  Sound().Mix_HookMusic(nullptr, nullptr);
  Sound().Mix_HaltChannel(-1);
  Sound().Mix_CloseAudio();
  Sound().SDL_Quit();
  state = OutputState::Failed;
}

}  // namespace

bool OpenAudioOutput() {
  const std::lock_guard lock(outputMutex);
  if (state != OutputState::NotTried) {
    return state == OutputState::Open;
  }
  state = OutputState::Failed;
  if (!LoadSoundLibraries()) {
    return false;
  }
  // SDL would otherwise take over SIGINT and SIGTERM, and the player could not be stopped.
  Sound().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const char* named = std::getenv("SDL_AUDIODRIVER");
  const QString why = OpenMixer();
  if (!why.isEmpty()) {
    if (named != nullptr && *named != '\0') {
      ReportSoundProblem(
          QStringLiteral("音声ドライバー %1 を開けません（%2）。音楽と効果音は鳴りません。")
              .arg(QString::fromLocal8Bit(named), why));
      return false;
    }
    Sound().SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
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
  Sound().Mix_AllocateChannels(1);
  state = OutputState::Open;
  qAddPostRoutine(CloseAudioOutput);
  return true;
}

bool AudioOutputIsOpen() {
  return state == OutputState::Open;
}

void HookMusic(void (*render)(void* data, uint8_t* stream, int length), void* data) {
  const std::lock_guard lock(outputMutex);
  if (state == OutputState::Open) {
    Sound().Mix_HookMusic(render, data);
  }
}
