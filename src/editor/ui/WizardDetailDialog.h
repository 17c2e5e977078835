#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <array>

// The detail dialog of the new-text wizard (Form5), "詳細設定": whether the new script sets the
// window caption, loads a background picture and lets the reader choose how text appears. OK
// completes the script collected so far; Cancel (Esc, the close box) leaves it as it was. Every
// showing is a new dialog.
class WizardDetailDialog : public QDialog {
 public:
  // wizardText holds the font commands when the dialog opens and the whole script when it is
  // closed with OK.
  explicit WizardDetailDialog(QString& wizardText, QWidget* parent = nullptr);

  QCheckBox* Check(int index) { return check1_[index]; }
  QLineEdit* Text(int index) { return text1_[index]; }

  // The script that closing the dialog makes of text, by the boxes' present states and texts.
  QString CompleteScript(const QString& text) const;

  void done(int result) override;

 private:
  QString& wizardText_;
  bool completed_ = false;
  std::array<QCheckBox*, 3> check1_;
  std::array<QLineEdit*, 2> text1_;
};
