#include "player/PlayerParts.h"

#include <utility>

#include "common/CommandTable.h"
#include "player/engine/Commands.h"
#include "player/engine/PlayParts.h"
#include "player/interaction/InteractionCommands.h"
#include "player/presentation/Pictures.h"
#include "player/presentation/PresentationCommands.h"
#include "player/sound/SoundCommands.h"

void AssemblePlayer() {
  PlayParts parts;
// The X-macro turns each ZUNTA_COMMANDS entry into its handler and a comma, so the list follows
// the table's order.
#define ZUNTA_HANDLER(literal, handler, arguments, names) handler,
  parts.commands = {ZUNTA_COMMANDS(ZUNTA_HANDLER)};
#undef ZUNTA_HANDLER
  parts.blankLine = BlankLine;
  parts.textLine = PlainTextLine;
  parts.clearBuffers = ClearBuffers;
  parts.stopMusicAndSound = StopMusicAndSound;
  SetPlayParts(std::move(parts));
}
