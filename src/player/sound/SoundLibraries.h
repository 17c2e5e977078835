#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

// The sound stack (SDL2, SDL2_mixer and FluidSynth, and the forty libraries they bring along) is
// loaded when sound is first needed, not with the program, so a novel without music or sound
// effects starts sooner and never maps it. The player reaches the functions it calls through
// one table.

// The lists, one function per line; left as written, since formatting would run them together.
// clang-format off
#define ZUNTA_SDL_FUNCTIONS(F) \
  F(SDL_Init) \
  F(SDL_QuitSubSystem) \
  F(SDL_Quit) \
  F(SDL_SetHint) \
  F(SDL_GetError) \
  F(SDL_RWFromConstMem)

#define ZUNTA_MIXER_FUNCTIONS(F) \
  F(Mix_OpenAudioDevice) \
  F(Mix_CloseAudio) \
  F(Mix_AllocateChannels) \
  F(Mix_HookMusic) \
  F(Mix_ChannelFinished) \
  F(Mix_LoadWAV_RW) \
  F(Mix_QuickLoad_RAW) \
  F(Mix_FreeChunk) \
  F(Mix_PlayChannel) \
  F(Mix_HaltChannel) \
  F(Mix_Playing) \
  F(Mix_Volume)

#define ZUNTA_FLUIDSYNTH_FUNCTIONS(F) \
  F(fluid_set_log_function) \
  F(new_fluid_settings) \
  F(delete_fluid_settings) \
  F(fluid_settings_setnum) \
  F(fluid_settings_setint) \
  F(new_fluid_synth) \
  F(delete_fluid_synth) \
  F(fluid_synth_sfload) \
  F(fluid_synth_write_s16) \
  F(fluid_synth_system_reset) \
  F(fluid_synth_all_sounds_off) \
  F(new_fluid_player) \
  F(delete_fluid_player) \
  F(fluid_player_add_mem) \
  F(fluid_player_play) \
  F(fluid_player_get_status) \
  F(fluid_player_get_total_ticks) \
  F(fluid_player_get_current_tick) \
  F(fluid_synth_set_gain)
// clang-format on

// The functions of the sound stack, named as the libraries name them. SDL_mixer's macros that
// stand for SDL functions (Mix_GetError) work on the table too.
struct SoundLibraries {
#define ZUNTA_SOUND_POINTER(name) decltype(&::name) name = nullptr;
  ZUNTA_SDL_FUNCTIONS(ZUNTA_SOUND_POINTER)
  ZUNTA_MIXER_FUNCTIONS(ZUNTA_SOUND_POINTER)
  ZUNTA_FLUIDSYNTH_FUNCTIONS(ZUNTA_SOUND_POINTER)
#undef ZUNTA_SOUND_POINTER
};

// Loads the sound stack once per process and tells whether it is there. When a library or one of
// its functions is missing, one line on standard error says which, and play goes on without
// sound.
bool LoadSoundLibraries();

// The loaded sound stack; only after LoadSoundLibraries returned true.
const SoundLibraries& Sound();
