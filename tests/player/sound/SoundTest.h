#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "player/engine/CommandSyntax.h"

// A test that plays the fixtures as a novel's files, with loose files, and leaves neither music
// nor a sound effect behind.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a command on a command line such as "<PlayBGM:loop2s.mid:>".
  static void Run(void (*command)(const Args&), const QString& line) { command(Args(line)); }
  // The state of the music output: "playing" while the open piece plays and has not ended,
  // "stopped" while it is open otherwise, "closed" while no piece is open.
  static QString MusicMode();
};
