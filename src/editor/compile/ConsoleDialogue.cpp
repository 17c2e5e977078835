#include "editor/compile/ConsoleDialogue.h"

#include <iostream>

ErrorChoice ConsoleDialogue::AskAboutError(const QString& description, const QString& currentName) {
  Tell(kCompilerCaption + QStringLiteral(": ") + ErrorMessageText(description, currentName));
  return ErrorChoice::Abort;
}

void ConsoleDialogue::Tell(const QString& text) {
  std::cerr << text.toStdString() << std::endl;
}
