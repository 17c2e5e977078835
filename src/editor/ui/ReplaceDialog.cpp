/*
 * Builds the replace window as a grid of two boxes, a result line and a column of buttons, each
 * button wired to one private slot. Every slot works on the shared QPlainTextEdit through the
 * TextSearch helpers and writes what happened to the bottom line. An empty search text makes the
 * find and replace buttons do nothing.
 */
#include "editor/ui/ReplaceDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/TextSearch.h"

ReplaceDialog::ReplaceDialog(QPlainTextEdit* text, QWidget* parent) : QDialog(parent), text_(text) {
  setWindowTitle(QStringLiteral("置換"));
  auto* grid = new QGridLayout(this);
  find_ = new QLineEdit(this);
  replace_ = new QLineEdit(this);
  grid->addWidget(new QLabel(QStringLiteral("検索する文字列:"), this), 0, 0);
  grid->addWidget(find_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("置換後の文字列:"), this), 1, 0);
  grid->addWidget(replace_, 1, 1);
  outcome_ = new QLabel(this);
  grid->addWidget(outcome_, 2, 0, 1, 2);

  auto* buttons = new QVBoxLayout;
  findNext_ = new QPushButton(QStringLiteral("次を検索(&F)"), this);
  replaceOne_ = new QPushButton(QStringLiteral("置換(&R)"), this);
  replaceAll_ = new QPushButton(QStringLiteral("すべて置換(&A)"), this);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  for (QPushButton* button : {findNext_, replaceOne_, replaceAll_, close}) {
    buttons->addWidget(button);
  }
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2, 3, 1);
  // As the default button, find next is what Enter presses while the focus is in either box.
  findNext_->setDefault(true);
  find_->setMinimumWidth(240);

  connect(findNext_, &QPushButton::clicked, this, &ReplaceDialog::FindNext);
  connect(replaceOne_, &QPushButton::clicked, this, &ReplaceDialog::ReplaceOne);
  connect(replaceAll_, &QPushButton::clicked, this, &ReplaceDialog::ReplaceEverywhere);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void ReplaceDialog::Open(const QString& find) {
  const QString selected = text_->textCursor().selectedText();
  // A selection across lines holds a paragraph separator: it is no text to look for.
  const bool oneLine = !selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator);
  find_->setText(oneLine ? selected : find);
  // The search text starts selected, so typing replaces it at once.
  find_->selectAll();
  outcome_->clear();
  show();
  raise();
  activateWindow();
  find_->setFocus();
}

void ReplaceDialog::TellNotFound() {
  outcome_->setText(QStringLiteral("「%1」は見つかりません。").arg(find_->text()));
}

void ReplaceDialog::FindNext() {
  // Cleared first, so a message about an earlier search does not stay after a match.
  outcome_->clear();
  if (!find_->text().isEmpty() && !FindFromCaret(text_, find_->text())) {
    TellNotFound();
  }
}

void ReplaceDialog::ReplaceOne() {
  outcome_->clear();
  if (find_->text().isEmpty()) {
    return;
  }
  // The outcome is judged by the caret afterwards: when no selection is left, no further match is
  // counted as found.
  ReplaceSelectionAndFindNext(text_, find_->text(), replace_->text());
  if (!text_->textCursor().hasSelection()) {
    TellNotFound();
  }
}

void ReplaceDialog::ReplaceEverywhere() {
  if (find_->text().isEmpty()) {
    return;
  }
  // No clearing is needed here, since both branches below set the line; a count of 3, for example,
  // shows "3 件置換しました。".
  const int count = ReplaceAll(text_, find_->text(), replace_->text());
  if (count == 0) {
    TellNotFound();
  } else {
    outcome_->setText(QStringLiteral("%1 件置換しました。").arg(count));
  }
}
