#pragma once

#include "editor/compile/CompilerDialogue.h"

// The compiler's dialogue on the command line: every message goes to standard error, and an error
// ends the build, as nobody is there to put a file in place and retry. Too little data is padded
// when the command line asked for it, else the refusal names the bytes missing.
class ConsoleDialogue : public CompilerDialogue {
 public:
  explicit ConsoleDialogue(bool pad) : pad_(pad) {}

  ErrorChoice AskAboutError(const QString& description, const QString& currentName) override;
  void Tell(const QString& text) override;
  bool OfferPadding(const QString& text, uint64_t missingBytes) override;

 private:
  bool pad_;
};
