#include "player/engine/Interpreter.h"

#include <new>

#include "common/CommandTable.h"
#include "player/engine/Commands.h"
#include "player/engine/ScriptError.h"

namespace {

// The handler of each row of the command table, in the table's order.
#define ZUNTA_HANDLER(literal, handler, arguments, names) handler,
void (*const kHandlers[])(const Args&) = {ZUNTA_COMMANDS(ZUNTA_HANDLER)};
#undef ZUNTA_HANDLER

void DispatchLine(const QString& line) {
  const LineClass line_class = ClassifyLine(line);
  switch (line_class.kind) {
    case LineKind::Blank:
      BlankLine(Args(line));
      return;
    case LineKind::Text:
      PlainTextLine(line);
      return;
    case LineKind::Command:
      kHandlers[line_class.command](Args(line));
      return;
    case LineKind::Comment:
    case LineKind::Ignored:
      return;
  }
}

}  // namespace

void InterpretLine(const QString& line) {
  // A picture or surface that finds no memory stops play with a message, like any script error.
  try {
    DispatchLine(line);
  } catch (const std::bad_alloc&) {
    throw ScriptError(QStringLiteral("メモリが足りません。"));
  }
}
