#include "editor/ui/WizardDetailDialog.h"

#include "editor/ui/FixedDialog.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The lines that let the reader choose whether text appears a line or a character at a time:
// flag 9 becomes the text-step mode.
const QStringList kTextStepChoice = {
    QStringLiteral("<Select:2:文字は一行ごとに:9996:文字は一文字ごとに(多少遅いです):9997:>"),
    QStringLiteral("//9996"),
    QStringLiteral("<SetFlag:9:0:>"),
    QStringLiteral("<Jump to:9998:>"),
    QStringLiteral("//9997"),
    QStringLiteral("<SetFlag:9:1:>"),
    QStringLiteral("//9998"),
    QStringLiteral("<StepText:%Flag09%:>"),
};

// The lines that show the background over the whole window and turn the page.
const QStringList kShowPage = {
    QStringLiteral("<Image Draw:0:0:640:480:0:0:>"),
    QStringLiteral("<Image Update:3:>"),
    QStringLiteral("<PTO>"),
};

QString Lines(const QStringList& lines) {
  return lines.join(kLineEnd) + kLineEnd;
}

}  // namespace

WizardDetailDialog::WizardDetailDialog(QString& wizardText, QWidget* parent)
    : QDialog(parent), wizardText_(wizardText) {
  MakeFixedDialog(*this, QStringLiteral("詳細設定"), 343, 112);
  const QString captions[] = {QStringLiteral("キャプション設定"), QStringLiteral("背景画像"),
                              QStringLiteral("文字表示選択")};
  const QString texts[] = {QStringLiteral("新規ノベル"), QStringLiteral("black.gif")};
  for (int i = 0; i < 3; ++i) {
    check1_[i] = new QCheckBox(captions[i], this);
    check1_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    check1_[i]->setChecked(true);
    check1_[i]->setGeometry(8, 4 + 24 * i, 129, 20);
    if (i < 2) {
      text1_[i] = new QLineEdit(texts[i], this);
      text1_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
      text1_[i]->setGeometry(140, 4 + 24 * i, 195, 20);
      QLineEdit* box = text1_[i];
      connect(check1_[i], &QCheckBox::toggled, box, &QLineEdit::setEnabled);
    }
  }
  AddOkAndCancel(*this, 78);
}

QString WizardDetailDialog::CompleteScript(const QString& text) const {
  QString script = text;
  if (check1_[0]->isChecked()) {
    script.prepend(QStringLiteral("<SetCaption :") + text1_[0]->text() +
                   QStringLiteral(":> //キャプション設定") + kLineEnd);
  }
  if (check1_[1]->isChecked()) {
    script.prepend(QStringLiteral("<Image Load :") + text1_[1]->text() +
                   QStringLiteral(":> //画像読み込み") + kLineEnd);
  }
  if (check1_[2]->isChecked()) {
    script += Lines(kTextStepChoice);
  }
  script.prepend(QStringLiteral("//-------") + kLineEnd);
  return script + Lines(kShowPage);
}

void WizardDetailDialog::done(int result) {
  // OK completes the script, once; Cancel, Esc and the close box leave the text as it was.
  if (result == QDialog::Accepted && !completed_) {
    completed_ = true;
    wizardText_ = CompleteScript(wizardText_);
  }
  QDialog::done(result);
}
