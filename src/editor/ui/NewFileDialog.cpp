/*
 * Builds the new-file dialog with a name box, two grouped options for template or wizard, and
 * Create and Cancel buttons. Create does not simply accept: it passes the name and chosen kind to
 * MakeNewTextFile and accepts only on success. A refused name or a cancelled wizard therefore
 * leaves the dialog open for another try, while Cancel rejects it.
 */
#include "editor/ui/NewFileDialog.h"

#include <QLabel>

#include "editor/ui/FixedDialog.h"
#include "editor/ui/NewTexts.h"
#include "editor/ui/TabStopRadioButton.h"

NewFileDialog::NewFileDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  MakeFixedDialog(*this, QStringLiteral("ファイルの新規作成"), 379, 144);
  auto* label1 = new QLabel(QStringLiteral("テキストファイルを新規作成します。"), this);
  label1->setGeometry(8, 8, 250, 17);
  auto* label2 = new QLabel(QStringLiteral("ファイル名を入力してください。"), this);
  label2->setGeometry(8, 30, 250, 17);
  text1_ = new QLineEdit(QStringLiteral("Untitled.txt"), this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(8, 52, 249, 22);
  auto* templateOption = new TabStopRadioButton(QStringLiteral("雛形を適応"), this);
  auto* wizardOption = new TabStopRadioButton(QStringLiteral("ウィザードで作成"), this);
  // Group joins the two options; the template option starts checked.
  TabStopRadioButton::Group({templateOption, wizardOption});
  option1_ = templateOption;
  option1_->setObjectName(QStringLiteral("Option1"));
  option1_->setGeometry(8, 86, 200, 20);
  option1_->setChecked(true);
  option2_ = wizardOption;
  option2_->setObjectName(QStringLiteral("Option2"));
  option2_->setGeometry(8, 110, 200, 20);
  command1_ = new QPushButton(QStringLiteral("作成"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setGeometry(272, 50, 97, 26);
  // The default button, so Enter in the name box presses 作成.
  command1_->setDefault(true);
  command2_ = new QPushButton(QStringLiteral("キャンセル"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(272, 84, 97, 26);
  connect(command1_, &QPushButton::clicked, this, &NewFileDialog::Create);
  connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
}

void NewFileDialog::Create() {
  // Any state other than the wizard option being checked means the template.
  const NewTextKind kind = option2_->isChecked() ? NewTextKind::Wizard : NewTextKind::Template;
  if (MakeNewTextFile(state_, this, text1_->text(), kind)) {
    // Accepting only after the file was made lets the caller open it by the name still in the box.
    accept();
  }
}
