#pragma once

#include "editor/compile/CompilerDialogue.h"

class QWidget;

// The compiler's dialogue in the editing window: the error message "コンパイラ" with Abort, Retry
// and Ignore, and the refusals in a box with an OK button and the editor's caption.
class CompilerMessageBox : public CompilerDialogue {
 public:
  explicit CompilerMessageBox(QWidget* parent) : parent_(parent) {}

  ErrorChoice AskAboutError(const QString& description, const QString& currentName) override;
  void Tell(const QString& text) override;

 private:
  QWidget* parent_;
};
