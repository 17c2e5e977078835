/*
 * Builds a fixed-size dialog with a label, the line edit Text1 that holds the typed name, a
 * default button that accepts and a second button that rejects.
 */
#include "player/interaction/ScenarioDialog.h"

#include <QLabel>
#include <QPushButton>

ScenarioDialog::ScenarioDialog() {
  setWindowTitle(QStringLiteral("Quorren TextNovel Viewer"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setFixedSize(449, 72);

  auto* label = new QLabel(QStringLiteral("テキストファイルを指定してください"), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(8, 8, 209, 16);

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(16, 24, 425, 18);

  auto* start = new QPushButton(QStringLiteral("開始"), this);
  start->setObjectName(QStringLiteral("Command1"));
  start->setGeometry(16, 48, 129, 17);
  // As the default button, it is pressed by Enter in Text1, so Enter accepts the dialog.
  start->setDefault(true);
  connect(start, &QPushButton::clicked, this, &QDialog::accept);

  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  cancel->setObjectName(QStringLiteral("Command2"));
  cancel->setGeometry(312, 48, 129, 17);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
