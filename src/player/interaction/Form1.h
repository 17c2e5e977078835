#pragma once

#include <QDialog>
#include <QLineEdit>

// The scenario dialog: asks for the first script file when none was found or given.
class Form1 : public QDialog {
 public:
  Form1();

  // The name typed into the dialog.
  QString ScriptName() const { return Text1->text(); }

  QLineEdit* Text1;
};
