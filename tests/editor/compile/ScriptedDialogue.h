#pragma once

#include <QStringList>
#include <functional>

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

  ErrorChoice answer = ErrorChoice::Abort;
  std::function<void()> beforeAnswer;
  QStringList asked;  // the file named by each error message
  QStringList told;
};
