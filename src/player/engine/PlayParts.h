#pragma once

#include <QString>
#include <vector>

#include "player/engine/CommandSyntax.h"

// What the engine asks of the player's other parts: the handlers of their commands and lines, and
// what a newly loaded script and the end of play need of the presentation and the sound. The
// engine owns this table and the parts above it fill it where the player is put together, so the
// engine calls them without depending on them.
struct PlayParts {
  // The handler of each row of the command table, in the table's order.
  std::vector<void (*)(const Args&)> commands;
  // The line ";": an empty text, that is a line break.
  void (*blankLine)(const Args&) = nullptr;
  // A plain text line.
  void (*textLine)(const QString&) = nullptr;
  // ImageBuffer shows its loaded picture again and TextBuffer becomes black, as a newly loaded
  // script starts.
  void (*clearBuffers)() = nullptr;
  // Stops the music and closes its device, and stops the sound effect, as the end of play does.
  void (*stopMusicAndSound)() = nullptr;
};

// The parts play calls. Lines are played only once SetPlayParts has filled them; before that a
// newly loaded script and the end of play leave the presentation and the sound alone.
const PlayParts& ThePlayParts();
void SetPlayParts(PlayParts parts);
