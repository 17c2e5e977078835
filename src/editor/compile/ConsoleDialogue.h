#pragma once

#include "editor/compile/CompilerDialogue.h"

// The compiler's dialogue on the command line: every message goes to standard error, and an error
// ends the build, as nobody is there to put a file in place and retry.
class ConsoleDialogue : public CompilerDialogue {
 public:
  ErrorChoice AskAboutError(const QString& description, const QString& currentName) override;
  void Tell(const QString& text) override;
};
