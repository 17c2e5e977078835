#pragma once

#include "editor/compile/CompilerDialogue.h"

class QWidget;

// The compiler's dialogue in the editing window: the error message "コンパイラ" with Abort, Retry
// and Ignore, the refusals in a box with an OK button and the editor's caption, and too little
// data as a question whether to add the dummy file.
class CompilerMessageBox : public CompilerDialogue {
 public:
  explicit CompilerMessageBox(QWidget* parent) : parent_(parent) {}

  ErrorChoice AskAboutError(const QString& description, const QString& currentName) override;
  void Tell(const QString& text) override;
  bool OfferPadding(const QString& text, uint64_t missingBytes) override;

 private:
  QWidget* parent_;
};
