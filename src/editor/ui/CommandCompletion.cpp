/*
 * Turns the shared command table into three things the editor shows: the sorted completion list,
 * the text a chosen literal inserts, and the status-bar hint for the command on a line. It reads
 * the table through CommandCount, CommandLiteral, CommandArguments and CommandArgumentNames, and
 * keeps no state of its own. RowOf leads a chosen literal back to its row, and a linear scan finds
 * it.
 */
#include "editor/ui/CommandCompletion.h"

#include <algorithm>

#include "common/CommandTable.h"

namespace {

// The row of the command table whose literal is literal, or -1.
int RowOf(const QString& literal) {
  for (int k = 0; k < CommandCount(); ++k) {
    if (CommandLiteral(k) == literal) {
      return k;
    }
  }
  return -1;
}

}  // namespace

QStringList CompletionLiterals() {
  QStringList literals;
  for (int k = 0; k < CommandCount(); ++k) {
    literals.append(CommandLiteral(k));
  }
  // The literals are sorted without regard to case, so "<a" and "<B" order as if both were lower
  // case.
  std::sort(literals.begin(), literals.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return literals;
}

QString CommandPrefix(QStringView line, int column) {
  // The column is clamped into 0..size, so a caret past the end reads the whole line and a
  // negative one reads nothing.
  const QStringView before = line.first(std::clamp(column, 0, static_cast<int>(line.size())));
  const qsizetype open = before.lastIndexOf(u'<');
  if (open < 0) {
    return QString();
  }
  const QStringView typed = before.sliced(open);
  // A ":" means the caret is already inside an argument, and a ">" means the command is closed;
  // either way there is nothing to complete.
  if (typed.contains(u'>') || typed.contains(u':')) {
    return QString();
  }
  return typed.toString();
}

QString CommandInsertion(const QString& literal, int* caretOffset) {
  const int row = RowOf(literal);
  // A literal that is not in the table is inserted as it stands, like a command without arguments.
  const qsizetype arguments = row >= 0 ? CommandArguments(row).size() : 0;
  if (arguments == 0) {
    *caretOffset = static_cast<int>(literal.size());
    return literal;
  }
  *caretOffset = static_cast<int>(literal.size()) + 1;
  // n arguments take n + 1 colons. "<SetFlag" with 2 arguments gives "<SetFlag:::>" with the caret
  // offset at 9, just after the first colon.
  return literal + QString(arguments + 1, u':') + u'>';
}

QString ArgumentHint(QStringView line, int column) {
  const LineClass kind = ClassifyLine(line);
  if (kind.kind != LineKind::Command) {
    return QString();
  }
  const QLatin1StringView literal = CommandLiteral(kind.command);
  const QLatin1StringView arguments = CommandArguments(kind.command);
  if (arguments.isEmpty()) {
    return QString(literal) + QStringLiteral("  引数なし");
  }
  // The caret is on argument n when n + 1 colons stand between the literal and the caret.
  const qsizetype nameEnd = kind.at + literal.size();
  column = std::min(column, static_cast<int>(line.size()));
  // With the caret right after "<SetFlag:" there is one colon, so current is 0 and the first
  // argument is marked. Before any colon, current is −1 and nothing is marked.
  const int colons =
      column > nameEnd ? static_cast<int>(line.sliced(nameEnd, column - nameEnd).count(u':')) : 0;
  const int current = colons - 1;
  const QStringList names = CommandArgumentNames(kind.command);
  QStringList parts;
  for (qsizetype n = 0; n < arguments.size(); ++n) {
    const QString part =
        QStringLiteral("%1（%2）")
            .arg(names.value(n), ArgKindName(static_cast<ArgKind>(arguments[n].toLatin1())));
    parts.append(n == current ? QStringLiteral("【%1】").arg(part) : part);
  }
  return QString(literal) + QStringLiteral(":  ") + parts.join(QStringLiteral(" : "));
}
