#include "player/sound/SoundLibraries.h"

#include "platform/LateLibraries.h"
#include "player/sound/SoundProblems.h"

namespace {

// The libraries by the names their run-time packages install.
static_assert(SDL_MAJOR_VERSION == 2 && SDL_MIXER_MAJOR_VERSION == 2);
constexpr const char* kSdl = "libSDL2-2.0.so.0";
constexpr const char* kMixer = "libSDL2_mixer-2.0.so.0";
// FluidSynth 2.2 and later keep the interface of library version 3.
static_assert(FLUIDSYNTH_VERSION_MAJOR == 2 && FLUIDSYNTH_VERSION_MINOR >= 2);
constexpr const char* kFluidSynth = "libfluidsynth.so.3";

SoundLibraries libraries;

// Loads the three libraries and their functions; an empty text on success, else why not.
QString Load() {
  QString why;
#define ZUNTA_FIND(name) FindFunction(handle, file, #name, libraries.name, why);
#define ZUNTA_LOAD(library, functions)             \
  if (const char* file = library; why.isEmpty()) { \
    if (void* handle = OpenLibrary(file, why)) {   \
      functions(ZUNTA_FIND)                        \
    }                                              \
  }
  ZUNTA_LOAD(kSdl, ZUNTA_SDL_FUNCTIONS)
  ZUNTA_LOAD(kMixer, ZUNTA_MIXER_FUNCTIONS)
  ZUNTA_LOAD(kFluidSynth, ZUNTA_FLUIDSYNTH_FUNCTIONS)
#undef ZUNTA_LOAD
#undef ZUNTA_FIND
  return why;
}

}  // namespace

bool LoadSoundLibraries() {
  static const bool loaded = [] {
    const QString why = Load();
    if (!why.isEmpty()) {
      ReportSoundProblem(
          QStringLiteral("音声ライブラリを読み込めません（%1）。音楽と効果音は鳴りません。")
              .arg(why));
    }
    return why.isEmpty();
  }();
  return loaded;
}

const SoundLibraries& Sound() {
  return libraries;
}
