#pragma once

#include <QListWidget>
#include <QPushButton>

#include "player/interaction/DarkenedDialog.h"

// The list choice window: the choices in a list and "OK", which confirms the selected one.
class Form3 : public DarkenedDialog {
 public:
  Form3();

  QListWidget* List1;
  QPushButton* Command1;
};
