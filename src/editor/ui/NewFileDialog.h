#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/project/EditorState.h"

// The new-file dialog (Form3), "ファイルの新規作成": makes a new text file in the project folder
// from the template or with the wizard. It is hidden, not destroyed, when it closes, so its name
// and choice stay for the next showing. A name that already exists is refused and the dialog
// stays open.
class NewFileDialog : public QDialog {
 public:
  explicit NewFileDialog(EditorState& state, QWidget* parent = nullptr);

  QLineEdit* NameBox() { return text1_; }
  QRadioButton* TemplateOption() { return option1_; }
  QRadioButton* WizardOption() { return option2_; }
  QPushButton* CreateButton() { return command1_; }
  QPushButton* CancelButton() { return command2_; }

 private:
  void Create();

  EditorState& state_;
  QLineEdit* text1_;
  QRadioButton* option1_;
  QRadioButton* option2_;
  QPushButton* command1_;
  QPushButton* command2_;
};
