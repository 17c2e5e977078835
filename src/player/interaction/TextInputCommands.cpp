#include "player/engine/PlayerState.h"
#include "player/interaction/InteractionCommands.h"
#include "player/interaction/TextInputDialog.h"

namespace {

// Asks for a text with the dialog and stores it in a string variable, its first ":" as "^" so
// that the text reads back as one argument.
void AskForText(const Args& a, bool withDefault) {
  PlayerState& s = State();
  const int variable = a.Variable(0);
  s.InputCaption = a.Text(1);
  s.InputMessage = a.Text(2);
  TextInputDialog dialog;
  dialog.setWindowTitle(s.InputCaption);
  dialog.Label1->setText(s.InputMessage);
  dialog.Label1->adjustSize();
  if (withDefault) {
    dialog.Text1->setText(a.Text(3));
    dialog.Text1->selectAll();
  }
  dialog.RunOverPlayer(true);
  s.StrFlags[variable] = ReplaceFirst(s.InputText, QStringLiteral(":"), QStringLiteral("^"));
}

}  // namespace

void SetStrings(const Args& a) {
  AskForText(a, false);
}

void SetStringsWithDefault(const Args& a) {
  AskForText(a, true);
}
