/*
 * Answers the compiler on the command line: messages go to standard error, each error aborts the
 * build, and padding is accepted only when pad was set.
 */
#include "editor/compile/ConsoleDialogue.h"

#include <iostream>

ErrorChoice ConsoleDialogue::AskAboutError(const QString& description, const QString& currentName) {
  Tell(kCompilerCaption + QStringLiteral(": ") + ErrorMessageText(description, currentName));
  return ErrorChoice::Abort;
}

void ConsoleDialogue::Tell(const QString& text) {
  std::cerr << text.toStdString() << std::endl;
}

bool ConsoleDialogue::OfferPadding(const QString& text, uint64_t missingBytes) {
  // With pad set nothing is printed and the missing bytes are accepted.
  if (pad_) {
    return true;
  }
  Tell(text +
       QStringLiteral("\nあと %1 バイト足りません（--pad を付けると、その大きさのダミーファイル"
                      "をプロジェクトに追加します）。")
           .arg(missingBytes));
  return false;
}
