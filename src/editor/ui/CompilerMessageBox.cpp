/*
 * Answers the compiler's dialogue with modal message boxes parented to the given widget; each call
 * blocks until the user responds.
 */
#include "editor/ui/CompilerMessageBox.h"

#include <QMessageBox>

#include "editor/ui/EditorMessages.h"

ErrorChoice CompilerMessageBox::AskAboutError(const QString& description,
                                              const QString& currentName) {
  QMessageBox box(QMessageBox::Critical, kCompilerCaption,
                  ErrorMessageText(description, currentName),
                  QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, parent_);
  switch (box.exec()) {
    case QMessageBox::Retry:
      return ErrorChoice::Retry;
    case QMessageBox::Ignore:
      return ErrorChoice::Ignore;
    // Any other result, including Abort and the box being dismissed, counts as Abort.
    default:
      return ErrorChoice::Abort;
  }
}

void CompilerMessageBox::Tell(const QString& text) {
  Inform(parent_, QMessageBox::NoIcon, text);
}

bool CompilerMessageBox::OfferPadding(const QString& text, uint64_t missingBytes) {
  // Yes asks the compiler to add a dummy file of missingBytes and compile again; No declines.
  return AskYesNo(parent_, text,
                  QStringLiteral("%1 バイトのダミーファイルを作ってプロジェクトに追加し、"
                                 "コンパイルし直しますか？")
                      .arg(missingBytes));
}
