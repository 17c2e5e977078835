#include "editor/ui/TabStopRadioButton.h"

#include <QButtonGroup>

TabStopRadioButton::TabStopRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {}

void TabStopRadioButton::Group(const QList<TabStopRadioButton*>& buttons) {
  auto* group = new QButtonGroup(buttons.constFirst()->parentWidget());
  for (TabStopRadioButton* button : buttons) {
    group->addButton(button);
  }
}

void TabStopRadioButton::focusInEvent(QFocusEvent* event) {
  // Qt takes Tab away from the group's other buttons as one of them gets the focus: it is given
  // back to them.
  QRadioButton::focusInEvent(event);
  if (group() != nullptr) {
    for (QAbstractButton* button : group()->buttons()) {
      button->setFocusPolicy(static_cast<Qt::FocusPolicy>(button->focusPolicy() | Qt::TabFocus));
    }
  }
}
