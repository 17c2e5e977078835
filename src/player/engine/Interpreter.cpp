#include "player/engine/Interpreter.h"

#include <new>

#include "common/CommandTable.h"
#include "player/engine/PlayParts.h"
#include "player/engine/ScriptError.h"

namespace {

void DispatchLine(const QString& line) {
  const LineClass line_class = ClassifyLine(line);
  const PlayParts& parts = ThePlayParts();
  switch (line_class.kind) {
    case LineKind::Blank:
      parts.blankLine(Args(line));
      return;
    case LineKind::Text:
      parts.textLine(line);
      return;
    case LineKind::Command:
      parts.commands[line_class.command](Args(line));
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
