#pragma once

#include <QCompleter>
#include <QPlainTextEdit>
#include <QTextBlock>

// The text box of the editing window: a plain text box with a gutter of line numbers at its
// left, and completion of the commands. The numbers count the file's lines from 1, also when long
// lines wrap onto several rows; the caret's line is marked in the gutter. Typing "<" offers the
// command literals, narrowed as the name is typed; Enter, Tab or a click inserts the one chosen
// with its argument colons.
class ScriptEdit : public QPlainTextEdit {
 public:
  explicit ScriptEdit(QWidget* parent = nullptr);

  void ShowLineNumbers(bool shown);
  bool LineNumbersShown() const { return lineNumbers_; }
  QWidget* Gutter() const { return gutter_; }

  // The gutter's width: room for the largest line number and a margin; 0 when it is hidden.
  int GutterWidth() const;

  QCompleter* Completer() { return &completer_; }

  // Where the rows of a line of the file lie, in the coordinates of the viewport and the gutter.
  QRectF LineGeometry(const QTextBlock& block) const;

  // Paints the gutter's part of the picture (called by the gutter when it is painted).
  void PaintGutter(QPaintEvent* event);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  // Offers the commands that start with what is typed before the caret, or hides the offer.
  void OfferCompletion();
  void InsertCompletion(const QString& literal);

  QWidget* gutter_;
  QCompleter completer_;
  bool lineNumbers_ = true;
  int digits_ = 0;
};
