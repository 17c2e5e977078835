#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "player/interaction/DarkenedDialog.h"

// The text input dialog (Form4): a prompt, a one-line text box and "OK", which confirms a text that
// is not empty.
class TextInputDialog : public DarkenedDialog {
 public:
  TextInputDialog();

  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* Command1;
};
