#include "player/engine/Interpreter.h"

#include "player/engine/Commands.h"
#include "player/interaction/InteractionCommands.h"
#include "player/presentation/PresentationCommands.h"
#include "player/sound/SoundCommands.h"

namespace {

struct Command {
  QLatin1String literal;
  void (*run)(const Args&);
};

// The command literals in test order. Where one name contains another, the longer is tested
// first ("<SelectEX" before "<Select", "<PlaySEASync" before "<PlaySE", ...).
const Command kCommands[] = {
    {QLatin1String("<File Change to"), FileChangeTo},
    {QLatin1String("<Image Load"), ImageLoad},
    {QLatin1String("<Splite Load"), SpliteLoad},
    {QLatin1String("<Image Draw"), ImageDraw},
    {QLatin1String("<Image Update"), ImageUpdateCommand},
    {QLatin1String("<SelectEX"), SelectEX},
    {QLatin1String("<Select"), Select},
    {QLatin1String("<Jump to"), JumpTo},
    {QLatin1String("<Wait Keys>"), WaitKeys},
    {QLatin1String("<Wait KeyIn>"), WaitKeyIn},
    {QLatin1String("<Wait Mouse>"), WaitMouse},
    {QLatin1String("<Save"), Save},
    {QLatin1String("<Load"), Load},
    {QLatin1String("<PlayBGM"), PlayBGM},
    {QLatin1String("<PlaySEASync"), PlaySEASync},
    {QLatin1String("<PlaySE"), PlaySE},
    {QLatin1String("<SetStringsWithDefault"), SetStringsWithDefault},
    {QLatin1String("<SetStrings"), SetStrings},
    {QLatin1String("<CompStr"), CompStr},
    {QLatin1String("<AutoSetStr"), AutoSetStr},
    {QLatin1String("<SetFlag"), SetFlag},
    {QLatin1String("<JumpByFlag"), JumpByFlag},
    {QLatin1String("<JumpByMouseBuffer"), JumpByMouseBuffer},
    {QLatin1String("<Locate"), Locate},
    {QLatin1String("<SetTextArea"), SetTextAreaCommand},
    {QLatin1String("<SetFontSize"), SetFontSize},
    {QLatin1String("<SetFontColor"), SetFontColor},
    {QLatin1String("<PutText"), PutTextCommand},
    {QLatin1String("<ClearBuffer>"), ClearBuffer},
    {QLatin1String("<ClearMouseBuffer>"), ClearMouseBuffer},
    {QLatin1String("<END>"), End},
    {QLatin1String("<SetCaption"), SetCaption},
    {QLatin1String("<Hold"), Hold},
    {QLatin1String("<Splite Draw"), SpliteDraw},
    {QLatin1String("<CalcFlags"), CalcFlags},
    {QLatin1String("<CheckKeyBuffer"), CheckKeyBuffer},
    {QLatin1String("<ClearKeyBuffer>"), ClearKeyBuffer},
    {QLatin1String("<ClearSpliteBuffer>"), ClearSpliteBuffer},
    {QLatin1String("<FontChange"), FontChange},
    {QLatin1String("<SetFontShadowColor"), SetFontShadowColor},
    {QLatin1String("<SetShadowOffset"), SetShadowOffset},
    {QLatin1String("<SetFontBold"), SetFontBold},
    {QLatin1String("<SetFontItalic"), SetFontItalic},
    {QLatin1String("<LetKeyBuffer"), LetKeyBuffer},
    {QLatin1String("<LetMouseBuffer"), LetMouseBuffer},
    {QLatin1String("<CompNum"), CompNum},
    {QLatin1String("<GetTickCount"), GetTickCountCommand},
    {QLatin1String("<PosInit>"), PosInitCommand},
    {QLatin1String("<PTO>"), PTOCommand},
    {QLatin1String("<BeginLoop"), BeginLoop},
    {QLatin1String("<EndLoop"), EndLoop},
    {QLatin1String("<InRect"), InRect},
    {QLatin1String("<ChangeWindowSize"), ChangeWindowSizeCommand},
    {QLatin1String("<DispEffect"), DispEffect},
    {QLatin1String("<StepText"), StepText},
    {QLatin1String("<SetCharSpace"), SetCharSpace},
    {QLatin1String("<EnableMessageSkip"), EnableMessageSkip},
    {QLatin1String("<AutoPTO"), AutoPTOCommand},
    {QLatin1String("<Image Show"), ImageShow},
    {QLatin1String("<DownToneD"), DownToneD},
    {QLatin1String("<DownTone"), DownTone},
    {QLatin1String("<SetSelectPos"), SetSelectPos},
    {QLatin1String("<SpliteDownTone"), SpliteDownTone},
    {QLatin1String("<JumpAtClose"), JumpAtClose},
    {QLatin1String("<DisabledRightClick"), DisabledRightClick},
};

}  // namespace

void InterpretLine(const QString& line) {
  if (line.startsWith(QLatin1String("//"))) {
    return;
  }
  if (line == QLatin1String(";")) {
    BlankLine(Args(line));
    return;
  }
  if (!line.isEmpty() && !line.contains(u'<')) {
    PlainTextLine(line);
    return;
  }
  for (const Command& command : kCommands) {
    if (line.contains(command.literal)) {
      command.run(Args(line));
      return;
    }
  }
}
