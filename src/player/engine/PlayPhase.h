#pragma once

// Where play stands, for the handlers that run while it waits.
enum class PlayPhase {
  NotStarted,
  Playing,
  Finished,  // the main loop passed index 5000; the window stays open
  Stopped,   // a script error stopped play; the window stays open
};
PlayPhase CurrentPlayPhase();
void SetPlayPhase(PlayPhase phase);

// The exit status of a player whose play a script error stopped.
constexpr int kScriptErrorStatus = 1;
