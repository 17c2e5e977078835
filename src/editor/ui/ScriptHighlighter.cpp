#include "editor/ui/ScriptHighlighter.h"

#include <QRegularExpression>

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
}

void ScriptHighlighter::highlightBlock(const QString& text) {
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
