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
  // The mode that "status ID1 mode" answers, or "(failed)" when the command failed.
  static QString MusicMode();
};
