#pragma once

#include <QDialog>
#include <QLineEdit>

// The scenario dialog (Form1): asks for the first script file when none was found or given.
class ScenarioDialog : public QDialog {
 public:
  ScenarioDialog();

  // The name typed into the dialog.
  QString ScriptName() const { return Text1->text(); }

  QLineEdit* Text1;
};
