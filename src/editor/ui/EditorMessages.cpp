/*
 * Every message box of the editor goes through one helper. It sets the editor's caption, the main
 * text, the further text, the buttons and the button that Enter answers, then runs the box
 * modally. The three questions differ only in their buttons and default: AskYesNo and
 * AskYesNoCancel default to Yes, AskBeforeLosing to No.
 */
#include "editor/ui/EditorMessages.h"

namespace {

const QString kTitle = QStringLiteral("ZUNTAノベルエディタ");

QMessageBox::StandardButton Run(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                const QString& detail, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton answeredByEnter) {
  QMessageBox box(icon, kTitle, text, buttons, parent);
  box.setInformativeText(detail);
  box.setDefaultButton(answeredByEnter);
  // exec returns the value of the standard button clicked, so the cast gives the answer back as a
  // button for the callers to compare with Yes.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void Inform(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& detail) {
  Run(parent, icon, text, detail, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& question, const QString& about) {
  return Run(parent, QMessageBox::Question, question, about, QMessageBox::Yes | QMessageBox::No,
             QMessageBox::Yes) == QMessageBox::Yes;
}

bool AskBeforeLosing(QWidget* parent, const QString& question, const QString& about) {
  return Run(parent, QMessageBox::Question, question, about, QMessageBox::Yes | QMessageBox::No,
             QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& question) {
  return Run(parent, QMessageBox::Question, question, QString(),
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}
