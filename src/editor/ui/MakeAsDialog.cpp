/*
 * A one-line dialog with a name box and a single OK button. AskExecutableName runs it modally with
 * the current name selected, so typing replaces it. Only OK accepts; any other close gives back
 * the current name unchanged.
 */
#include "editor/ui/MakeAsDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "editor/ui/FixedDialog.h"

MakeAsDialog::MakeAsDialog(QWidget* parent) : QDialog(parent) {
  // 333 by 34 pixels, unless the long caption widens it.
  MakeFixedDialog(*this, QStringLiteral("新しい実行形式ファイル名を入力してください"), 333, 34);
  text1_ = new QLineEdit(QStringLiteral("Untitled.exe"), this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(8, 8, 249, 18);
  auto* command1 = new QPushButton(QStringLiteral("OK"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  command1->setGeometry(264, 8, 65, 17);
  // The default button, so Enter in the name box presses OK.
  command1->setDefault(true);
  connect(command1, &QPushButton::clicked, this, &QDialog::accept);
}

QString MakeAsDialog::AskExecutableName(QWidget* parent, const QString& current) {
  MakeAsDialog dialog(parent);
  dialog.text1_->setText(current);
  dialog.text1_->selectAll();
  // The text is returned as typed when OK is pressed, even when it is empty.
  return dialog.exec() == QDialog::Accepted ? dialog.text1_->text() : current;
}
