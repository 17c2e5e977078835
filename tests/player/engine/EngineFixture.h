#pragma once

#include "PlayerFixture.h"
#include "player/engine/Interpreter.h"
#include "player/engine/ScriptError.h"
#include "player/engine/ScriptFile.h"

// The player as play starts, with helpers that play scripts and trace which lines ran.
class EngineTest : public PlayerTest {
 protected:
  // Plays lines as the script "top.txt" until the main loop ends. A last line jumping to 5000
  // ends the loop there, before the end command that stands behind every file.
  void Play(QStringList lines) {
    lines.append(QStringLiteral("<Jump to:5000:>"));
    WriteScript(QStringLiteral("top.txt"), lines);
    LoadScriptFile(QStringLiteral("top.txt"), 1);
    MainLoop();
  }

  // The letters appended to string variable 1 by trace lines, in the order they ran.
  static QString Trace() { return State().StrFlags[1]; }
  // A line that appends letter to the trace.
  static QString Mark(const QString& letter) {
    return QStringLiteral("<AutoSetStr:1:%StrFlag01%") + letter + QStringLiteral(":>");
  }
};
