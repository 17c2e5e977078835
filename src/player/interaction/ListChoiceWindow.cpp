/*
 * Builds the list choice window on a 264 x 113 darkened dialog: a list and an OK button that stays
 * disabled until a row is selected.
 */
#include "player/interaction/ListChoiceWindow.h"

#include "player/engine/PlayerState.h"

ListChoiceWindow::ListChoiceWindow() : DarkenedDialog(264, 113) {
  setWindowTitle(QStringLiteral("選択してください"));

  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setGeometry(8, 8, 249, 64);

  Command1 = AddOkButton(QRect(8, 80, 249, 25));

  // Enter in the list reaches the dialog, which presses "OK" while it is enabled.
  connect(List1, &QListWidget::itemSelectionChanged, this,
          [this] { Command1->setEnabled(!List1->selectedItems().isEmpty()); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    PlayerState& s = State();
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    // The selected row's index goes to SelectResult; with no selection it is -1 and the dialog
    // stays open.
    s.SelectResult = selected.isEmpty() ? -1 : List1->row(selected.first());
    s.SkipKeyHeld = 0;
    if (!selected.isEmpty()) {
      accept();
    }
  });
}
