#pragma once

#include <QString>
#include <cstdint>

// What the compiler asks of whoever runs it: the editing window answers with message boxes, the
// command line prints and gives up.

// The caption of the compiler's error message.
inline const QString kCompilerCaption = QStringLiteral("コンパイラ");

// The text of the error message: the system's description of the error, a line break, the name
// of the file it concerns.
inline QString ErrorMessageText(const QString& description, const QString& currentName) {
  return description + u'\n' + currentName;
}

// The answer to the error message "コンパイラ".
enum class ErrorChoice { Abort, Retry, Ignore };

class CompilerDialogue {
 public:
  virtual ~CompilerDialogue() = default;

  // The error message: the system's description of the error, then the file it concerns (may be
  // empty). Retry repeats the failing step, Ignore goes on without it, Abort ends the build.
  virtual ErrorChoice AskAboutError(const QString& description, const QString& currentName) = 0;

  // A refusal the user can only acknowledge: a check that failed, a name that cannot be used.
  virtual void Tell(const QString& text) = 0;

  // The refusal for too little data (text), with the offer to add a file of missingBytes zero
  // bytes to the project, which the build's data needs; true to add it and build again.
  virtual bool OfferPadding(const QString& text, uint64_t missingBytes) = 0;
};
