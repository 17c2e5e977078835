#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The replace window of the editing window: finds a text in the open script and replaces it
// once or everywhere. It stays open beside the text while the author works on; what the last
// button did is told in its bottom line.
class ReplaceDialog : public QDialog {
  Q_OBJECT

 public:
  ReplaceDialog(QPlainTextEdit* text, QWidget* parent);

  // Shows the window with the text to look for: the selection when it is a part of one line,
  // else find.
  void Open(const QString& find);

  QLineEdit* FindBox() const { return find_; }
  QLineEdit* ReplaceBox() const { return replace_; }
  QPushButton* FindNextButton() const { return findNext_; }
  QPushButton* ReplaceButton() const { return replaceOne_; }
  QPushButton* ReplaceAllButton() const { return replaceAll_; }
  QLabel* Outcome() const { return outcome_; }

 private:
  void FindNext();
  void ReplaceOne();
  void ReplaceEverywhere();
  void TellNotFound();

  QPlainTextEdit* text_;
  QLineEdit* find_;
  QLineEdit* replace_;
  QPushButton* findNext_;
  QPushButton* replaceOne_;
  QPushButton* replaceAll_;
  QLabel* outcome_;
};
