#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "editor/compile/CompilerDialogue.h"

// Answers the compiler's questions as a test tells it, and keeps what it was told.
class ScriptedDialogue : public CompilerDialogue {
 public:
  ErrorChoice AskAboutError(const QString& description, const QString& currentName) override {
    asked << currentName;
    if (beforeAnswer) {
      beforeAnswer();
    }
    return answer;
  }
  void Tell(const QString& text) override { told << text; }
  bool OfferPadding(const QString& text, uint64_t missingBytes) override {
    told << text;
    offeredPadding.push_back(missingBytes);
    return pad;
  }

  ErrorChoice answer = ErrorChoice::Abort;
  std::function<void()> beforeAnswer;
  QStringList asked;  // the file named by each error message
  QStringList told;
  bool pad = false;                      // the answer to the offer of a dummy file
  std::vector<uint64_t> offeredPadding;  // the bytes missing at each offer
};
