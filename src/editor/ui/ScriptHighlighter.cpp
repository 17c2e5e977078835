#include "editor/ui/ScriptHighlighter.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <climits>

#include "common/CommandTable.h"

namespace {

// A comment line that a jump number above 5000 can land on: "//" and digits only.
bool IsJumpLabel(const QString& line) {
  if (line.size() <= 2) {
    return false;
  }
  for (qsizetype i = 2; i < line.size(); ++i) {
    if (!line[i].isDigit()) {
      return false;
    }
  }
  return true;
}

// How long a slice of the background colouring may take, and how many lines are coloured at
// once when a text is set (more than a screen holds).
constexpr int kSliceMilliseconds = 8;
constexpr int kLinesAtOnce = 200;

QTextCharFormat Format(const QColor& colour, bool bold = false) {
  QTextCharFormat format;
  format.setForeground(colour);
  if (bold) {
    format.setFontWeight(QFont::Bold);
  }
  return format;
}

}  // namespace

ScriptHighlighter::ScriptHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document),
      command_(Format(QColor(0, 0, 192), true)),
      argument_(Format(QColor(128, 0, 128))),
      placeholder_(Format(QColor(192, 96, 0), true)),
      comment_(Format(QColor(0, 128, 0))),
      label_(Format(QColor(0, 128, 128), true)),
      blank_(Format(QColor(128, 128, 128))),
      error_(Format(QColor(192, 0, 0))) {
  error_.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  error_.setUnderlineColor(QColor(255, 0, 0));
  error_.setBackground(QColor(255, 230, 230));
  slices_.setInterval(0);
  connect(&slices_, &QTimer::timeout, this, [this] { ColourSlice(INT_MAX); });
}

void ScriptHighlighter::SetText(QPlainTextEdit* edit, const QString& text) {
  deferring_ = true;
  edit->setPlainText(text);
  deferring_ = false;
  next_ = QTextCursor(document());
  slices_.start();
  ColourSlice(kLinesAtOnce);
}

void ScriptHighlighter::ColourSlice(int lines) {
  QElapsedTimer clock;
  clock.start();
  QTextBlock block = next_.block();
  for (int coloured = 0;
       block.isValid() && coloured < lines && !clock.hasExpired(kSliceMilliseconds); ++coloured) {
    rehighlightBlock(block);
    block = block.next();
  }
  if (block.isValid()) {
    next_.setPosition(block.position());
  } else {
    slices_.stop();
  }
}

void ScriptHighlighter::ColourView(QPlainTextEdit* edit) {
  if (!Pending() || colouring_ || edit->document() != document()) {
    return;
  }
  // Colouring a line lays it out again, which asks for the view to be painted again: the lines
  // coloured already are left as they are then.
  colouring_ = true;
  const int last =
      edit->cursorForPosition(QPoint(0, edit->viewport()->height())).block().blockNumber();
  QTextBlock block = edit->cursorForPosition(QPoint(0, 0)).block();
  if (block.blockNumber() < next_.blockNumber()) {
    block = next_.block();  // the lines above are coloured
  }
  for (; block.isValid() && block.blockNumber() <= last; block = block.next()) {
    rehighlightBlock(block);
  }
  colouring_ = false;
}

void ScriptHighlighter::highlightBlock(const QString& text) {
  if (deferring_) {
    return;
  }
  const LineClass line = ClassifyLine(text);
  switch (line.kind) {
    case LineKind::Comment:
      setFormat(0, static_cast<int>(text.size()), IsJumpLabel(text) ? label_ : comment_);
      return;
    case LineKind::Blank:
      setFormat(0, 1, blank_);
      return;
    case LineKind::Text:
      MarkPlaceholders(text);
      return;
    case LineKind::Ignored:
      // The build's include directive is no command, but no fault either.
      if (const qsizetype at = text.indexOf(kIncludeDirective); at >= 0) {
        MarkCommand(text, at, kIncludeDirective.size());
      } else {
        setFormat(0, static_cast<int>(text.size()), error_);
      }
      return;
    case LineKind::Command:
      MarkCommand(text, line.at, CommandLiteral(line.command).size());
      return;
  }
}

void ScriptHighlighter::MarkCommand(const QString& text, qsizetype at, qsizetype length) {
  const int end = static_cast<int>(at + length);
  setFormat(static_cast<int>(at), static_cast<int>(length), command_);
  setFormat(end, static_cast<int>(text.size()) - end, argument_);
  MarkPlaceholders(text);
}

void ScriptHighlighter::MarkPlaceholders(const QString& text) {
  if (!text.contains(u'%')) {
    return;
  }
  static const QRegularExpression placeholder(QStringLiteral("%[A-Za-z]+[0-9]*%"));
  for (auto match = placeholder.globalMatch(text); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    setFormat(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()),
              placeholder_);
  }
}
