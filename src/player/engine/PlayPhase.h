#pragma once

#include <functional>

// Where play stands, for the handlers that run while it waits.
enum class PlayPhase {
  NotStarted,
  Playing,
  Finished,  // the main loop passed index 5000; the window stays open
  Stopped,   // a script error stopped play; the window stays open
};
PlayPhase CurrentPlayPhase();
void SetPlayPhase(PlayPhase phase);

// Told each time play has set the window up for its first line (PreparePlay), before that line
// runs.
void SetPlayPreparedListener(std::function<void()> listener);
void TellPlayPrepared();

// The exit status of a player whose play a script error stopped.
constexpr int kScriptErrorStatus = 1;
