#pragma once

#include <QList>
#include <QRadioButton>

// Radio buttons of one choice, each a stop of Tab whichever is chosen. Qt makes a group of
// exclusive buttons a single stop, reached only at the chosen one, and counts every exclusive
// radio button below the same window among the group of any one of them, so a choice not made yet
// cannot be reached with Tab. These form a group of their own that keeps every button in the Tab
// order; the arrow keys still move the choice within it, and Space chooses the one with the focus.
class TabStopRadioButton : public QRadioButton {
 public:
  TabStopRadioButton(const QString& text, QWidget* parent);

  // Makes the buttons one exclusive group.
  static void Group(const QList<TabStopRadioButton*>& buttons);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};
