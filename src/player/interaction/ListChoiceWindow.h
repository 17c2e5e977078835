#pragma once

#include <QListWidget>
#include <QPushButton>

#include "player/interaction/DarkenedDialog.h"

// The list choice window (Form3): the choices in a list and "OK", which confirms the selected one.
class ListChoiceWindow : public DarkenedDialog {
 public:
  ListChoiceWindow();

  QListWidget* List1;
  QPushButton* Command1;
};
