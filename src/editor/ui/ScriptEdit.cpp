/*
 * Makes the script text box paint a line-number strip at its left and offer command completion.
 * The strip is a bare child widget whose size hint and painting both come back to ScriptEdit,
 * which reserves room for it through the viewport margin and lays it over the contents area on
 * resize, font change and a change in the number of digits of the line count. The text box's
 * update requests scroll or repaint the strip in step with the text. Each key press goes to the
 * text first; then the word before the caret decides whether the popup shows, and a chosen literal
 * replaces that word.
 */
#include "editor/ui/ScriptEdit.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>
#include <algorithm>

#include "editor/ui/CommandCompletion.h"

namespace {

constexpr int kGutterMargin = 4;

// The strip beside the text that shows the line numbers; the text box paints it.
class GutterStrip : public QWidget {
 public:
  // The strip holds no state of its own: its width and its painting are asked of the text box.
  explicit GutterStrip(ScriptEdit* edit) : QWidget(edit), edit_(edit) {}

  QSize sizeHint() const override { return {edit_->GutterWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { edit_->PaintGutter(event); }

 private:
  ScriptEdit* edit_;
};

// Counts decimal digits by dividing by ten: 1234 gives 4, while 0 and negative numbers give 1.
int DigitsOf(int number) {
  int digits = 1;
  while (number >= 10) {
    number /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

ScriptEdit::ScriptEdit(QWidget* parent) : QPlainTextEdit(parent), gutter_(new GutterStrip(this)) {
  // A new line can add a digit to the count and widen the strip; the update requests keep the
  // strip in step with scrolling and edits.
  connect(this, &QPlainTextEdit::blockCountChanged, this, &ScriptEdit::UpdateGutterWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &ScriptEdit::UpdateGutter);
  // The mark follows the caret from line to line.
  connect(this, &QPlainTextEdit::cursorPositionChanged, gutter_, qOverload<>(&QWidget::update));
  connect(this, &QPlainTextEdit::textChanged, gutter_, qOverload<>(&QWidget::update));
  UpdateGutterWidth();

  // The model is parented to the completer, which owns it; literals match whatever the letter case
  // typed.
  completer_.setModel(new QStringListModel(CompletionLiterals(), &completer_));
  completer_.setModelSorting(QCompleter::CaseInsensitivelySortedModel);
  completer_.setCaseSensitivity(Qt::CaseInsensitive);
  completer_.setCompletionMode(QCompleter::PopupCompletion);
  completer_.setMaxVisibleItems(12);
  completer_.setWidget(this);
  // A literal chosen by click or by key arrives here as the activated text.
  connect(&completer_, qOverload<const QString&>(&QCompleter::activated), this,
          &ScriptEdit::InsertCompletion);
}

void ScriptEdit::keyPressEvent(QKeyEvent* event) {
  // While the commands are offered, the keys that choose or dismiss one belong to the offer.
  if (completer_.popup()->isVisible()) {
    switch (event->key()) {
      case Qt::Key_Enter:
      case Qt::Key_Return:
      case Qt::Key_Escape:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        // Ignoring the key keeps it out of the text, leaving the completer to act on it.
        event->ignore();
        return;
      default:
        break;
    }
  }
  QPlainTextEdit::keyPressEvent(event);
  // After every key the offer is judged again from the updated line, so typing narrows it and
  // moving off the word hides it.
  OfferCompletion();
}

void ScriptEdit::OfferCompletion() {
  const QTextCursor caret = textCursor();
  // A selection offers nothing; otherwise CommandPrefix decides which word before the caret
  // counts.
  const QString prefix = caret.hasSelection()
                             ? QString()
                             : CommandPrefix(caret.block().text(), caret.positionInBlock());
  if (prefix.isEmpty()) {
    completer_.popup()->hide();
    return;
  }
  if (prefix != completer_.completionPrefix()) {
    completer_.setCompletionPrefix(prefix);
  }
  if (completer_.completionCount() == 0) {
    completer_.popup()->hide();
    return;
  }
  // The first match is made current, so Enter or Tab picks it without moving down.
  completer_.popup()->setCurrentIndex(completer_.completionModel()->index(0, 0));
  QRect place = cursorRect();
  // The popup is as wide as its widest literal plus a scroll bar, and opens at the caret's
  // rectangle.
  place.setWidth(completer_.popup()->sizeHintForColumn(0) +
                 completer_.popup()->verticalScrollBar()->sizeHint().width());
  completer_.complete(place);
}

// Selects the typed prefix leftwards, replaces it with the insertion CommandInsertion builds for
// the literal, and places the caret caretOffset characters into that insertion.
void ScriptEdit::InsertCompletion(const QString& literal) {
  QTextCursor caret = textCursor();
  const QString prefix = CommandPrefix(caret.block().text(), caret.positionInBlock());
  int caretOffset = 0;
  const QString insertion = CommandInsertion(literal, &caretOffset);
  caret.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(prefix.size()));
  const int start = caret.selectionStart();
  caret.insertText(insertion);
  // The offset counts from where the prefix began: a 3-character prefix ending at position 10
  // gives start 7, so the caret goes to 7 + caretOffset.
  caret.setPosition(start + caretOffset);
  setTextCursor(caret);
}

void ScriptEdit::ShowLineNumbers(bool shown) {
  lineNumbers_ = shown;
  gutter_->setVisible(shown);
  // Zeroing digits_ stops UpdateGutterWidth from skipping the margin change when the gutter is
  // shown again.
  digits_ = 0;
  UpdateGutterWidth();
}

int ScriptEdit::GutterWidth() const {
  if (!lineNumbers_) {
    return 0;
  }
  // Room for three digits at least, so the text does not move while a short script grows.
  const int digits = std::max(3, DigitsOf(blockCount()));
  // For example, 50 lines still reserve max(3, 2) = 3 digits, giving 8 plus three widths of "9",
  // while 1200 lines reserve 4.
  return 2 * kGutterMargin + fontMetrics().horizontalAdvance(u'9') * digits;
}

void ScriptEdit::UpdateGutterWidth() {
  const int digits = DigitsOf(blockCount());
  // Skips only when the gutter is shown and the digit count is unchanged; a hidden gutter always
  // applies its zero margin again.
  if (digits == digits_ && lineNumbers_) {
    return;
  }
  digits_ = digits;
  // The margin comes first, and then the strip is laid over the left of the contents rectangle at
  // the same width.
  setViewportMargins(GutterWidth(), 0, 0, 0);
  const QRect area = contentsRect();
  gutter_->setGeometry(area.left(), area.top(), GutterWidth(), area.height());
}

// A scroll by dy moves the strip's pixels by the same amount; otherwise only the band of rows that
// changed is repainted across the strip's whole width.
void ScriptEdit::UpdateGutter(const QRect& rect, int dy) {
  if (dy != 0) {
    gutter_->scroll(0, dy);
  } else {
    gutter_->update(0, rect.y(), gutter_->width(), rect.height());
  }
}

void ScriptEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  // The strip is in no layout, so it is placed by hand at the new height.
  const QRect area = contentsRect();
  gutter_->setGeometry(area.left(), area.top(), GutterWidth(), area.height());
}

void ScriptEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    digits_ = 0;  // the digits' width changed with the font
    UpdateGutterWidth();
  }
}

QRectF ScriptEdit::LineGeometry(const QTextBlock& block) const {
  // Block geometry is in document coordinates; adding contentOffset brings it into the viewport's,
  // which the gutter shares vertically.
  return blockBoundingGeometry(block).translated(contentOffset());
}

void ScriptEdit::PaintGutter(QPaintEvent* event) {
  QPainter painter(gutter_);
  const QPalette& colours = palette();
  painter.fillRect(event->rect(), colours.color(QPalette::Window));
  painter.setFont(font());
  // A disabled box holds no open file: no line is the caret's.
  const int caretLine = isEnabled() ? textCursor().blockNumber() : -1;
  // Numbers are right-aligned and end kGutterMargin short of the strip's right edge.
  const int width = gutter_->width() - kGutterMargin;
  // Each number takes one line's height at the block's top, so a wrapped line shows its number
  // beside its first row only.
  const int lineHeight = fontMetrics().height();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF rows = LineGeometry(block);
    const int top = qRound(rows.top());
    const int bottom = qRound(rows.bottom());
    // Walks down from the first visible block and stops at the first block whose top lies below
    // the area being painted.
    if (top > event->rect().bottom()) {
      break;
    }
    // Hidden blocks, and blocks ending above the area, are skipped but still advance the walk.
    if (block.isVisible() && bottom >= event->rect().top()) {
      const bool caret = block.blockNumber() == caretLine;
      if (caret) {
        // The caret's line: its number bold on the colour of a selection, over all its rows.
        painter.fillRect(0, top, gutter_->width(), bottom - top,
                         colours.color(QPalette::Highlight).lighter(160));
      }
      QFont numberFont = font();
      numberFont.setBold(caret);
      painter.setFont(numberFont);
      painter.setPen(caret ? colours.color(QPalette::WindowText)
                           : colours.color(QPalette::PlaceholderText));
      // Block numbers count from 0, so the file's first line shows 1.
      painter.drawText(0, top, width, lineHeight, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(block.blockNumber() + 1));
    }
  }
}
