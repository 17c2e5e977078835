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
    default:
      return ErrorChoice::Abort;
  }
}

void CompilerMessageBox::Tell(const QString& text) {
  Inform(parent_, QMessageBox::NoIcon, text);
}
