#pragma once

#include <QDialog>

class QLineEdit;

// Form6 of the editor: asks for a new executable name before compile and run.
class MakeAsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MakeAsDialog(QWidget* parent = nullptr);

  // Shows the dialog with the current name; returns the name typed when OK was pressed, and the
  // current name when the dialog was closed by its close box.
  static QString AskExecutableName(QWidget* parent, const QString& current);

  QLineEdit* NameBox() const { return text1_; }

 private:
  QLineEdit* text1_;
};
