#include "player/presentation/TextOutput.h"

#include "common/CommandTable.h"
#include "common/ScriptNumber.h"
#include "player/engine/CommandSyntax.h"
#include "player/engine/InputWait.h"
#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PageText.h"
#include "player/presentation/Pages.h"
#include "player/presentation/PresentationCommands.h"
#include "player/presentation/ScreenCopies.h"
#include "player/presentation/TextArea.h"

namespace {

// The pause after each character of step-by-step text.
int stepTextFrameMs = kStepTextFrameMs;

// The size of the wait marks, in points and, as every threshold, in pixels.
constexpr double kMarkSize = 16;

// FS: the page's font size in points, used as pixels by the layout.
double FontSize() {
  return Surfaces().TextBuffer.Font().points;
}

// The shadow that the script has set for message text.
TextShadow MessageShadow() {
  const PlayerState& s = State();
  return {s.ShadowColor, s.ShadowOffsetX, s.ShadowOffsetY};
}

// The wait of a full page for a click or key, then a fresh page on which the text goes on at the
// top-left corner with the character at index next.
void AwaitPageTurn(int next) {
  PlayerState& s = State();
  s.InputArrived = 0;
  {
    const WaitingAt waiting(WaitKind::PageFull, next);
    AwaitInput(s.InputArrived);
  }
  s.PrintingText = kTrue;
  s.StepTextPacing = kTrue;
  ClearPage();
}

// The page is full inside a text: "▽" at the bottom right of the text area, then the wait for the
// page to turn. The page's font size comes back rounded to a whole number.
void PageFullWait(int next) {
  PlayerState& s = State();
  Surface& page = Surfaces().TextBuffer;
  KeepPreviousPage();
  ShowPage();
  const double size = RoundHalfEven(page.Font().points);
  page.SetFontPoints(kMarkSize);
  PrintWithShadow(page, s.TextAreaRight - kMarkSize - 5, s.TextAreaBottom - kMarkSize - 5,
                  QStringLiteral("▽"), MessageShadow(), false);
  page.SetFontPoints(size);
  ShowPage();
  s.PrintingText = 0;
  AwaitPageTurn(next);
}

// Moves to the start of the next row when the drawing position has reached the right edge; next
// is the index of the character to print there.
void StartRowIfAtEdge(bool& wrapped, int next) {
  PlayerState& s = State();
  Surface& page = Surfaces().TextBuffer;
  if (page.x < s.TextAreaRight - FontSize()) {
    return;
  }
  if (wrapped) {
    TextLineBreak();
  }
  if (page.x >= s.TextAreaRight - FontSize() && s.LineClosed == 0) {
    TextLineBreak();
  }
  if (page.y == s.TextAreaTop) {
    TextLineBreak();
  }
  page.x = s.TextAreaLeft;
  if (page.y >= s.TextAreaBottom - 2 * FontSize()) {
    PageFullWait(next);
  }
  wrapped = true;
}

// The characters a text prints, its variables substituted, and whether it leaves the line open.
struct PreparedText {
  QString characters;
  bool leaveOpen = false;
};

PreparedText Prepare(const QString& input) {
  PreparedText text{input, input.endsWith(u'_')};
  if (text.leaveOpen) {
    text.characters.chop(1);
  }
  text.characters = SubstituteVariables(text.characters);
  return text;
}

// Prints the characters from index first on, then ends the line unless the text leaves it open.
// When the page has just turned before the first one (play resumed at a full page), its row is
// started already.
void PrintFrom(const PreparedText& text, int first, bool pageTurned) {
  PlayerState& s = State();
  Surface& page = Surfaces().TextBuffer;
  bool wrapped = pageTurned;
  for (int i = first; i < text.characters.size(); ++i) {
    if (i != first || !pageTurned) {
      StartRowIfAtEdge(wrapped, i);
    }
    const FrameMark mark = FrameClock();
    PrintWithShadow(page, RoundHalfEven(page.x), RoundHalfEven(page.y), QString(text.characters[i]),
                    MessageShadow(), false);
    page.x += s.CharSpaceX;
    if (s.SkipKeyHeld == 0 && s.StepTextPacing != 0 && s.StepTextActive != 0 && !ReaderSkips()) {
      ShowPage();
      PaceFrame(mark, stepTextFrameMs);
    }
  }
  if (text.leaveOpen) {
    s.LineClosed = 0;
  } else {
    TextLineBreak();
    page.x = s.TextAreaLeft;
    s.LineClosed = kTrue;
  }
  s.PrintingText = 0;
}

// The end of a plain text line: the page shown and the line's wait.
void EndPlainTextLine() {
  State().StepTextActive = 0;
  ShowPage();
  LineWait();
}

}  // namespace

void PutText(const QString& input) {
  PlayerState& s = State();
  Surface& page = Surfaces().TextBuffer;
  s.PrintingText = kTrue;
  s.StepTextPacing = kTrue;
  const PreparedText text = Prepare(input);
  if (s.CursorX == -1 && s.LineClosed != 0) {
    page.x = s.TextAreaRight;
  } else if (s.CursorX >= 0) {
    page.x = s.CursorX;
  }
  if (s.CursorY != -1) {
    page.y = s.CursorY;
  }
  s.CursorX = -1;
  s.CursorY = -1;
  if (page.y >= s.TextAreaBottom - 2 * FontSize()) {
    KeepPreviousPage();
    ClearPage();
  }
  TellPrintedText(text.characters);
  PrintFrom(text, 0, false);
}

void PlainTextLine(const QString& text) {
  PlayerState& s = State();
  if (s.StepTextMode != 0) {
    s.StepTextActive = kTrue;
  }
  PutText(text);
  EndPlainTextLine();
}

void ResumePageTurn(int next) {
  const PlayerState& s = State();
  const QString& line = s.ScriptLines[s.CurrentLine + 1];
  const bool plain = ClassifyLine(line).kind == LineKind::Text;
  const PreparedText text = Prepare(plain ? line : Args(line).Text(0));
  AwaitPageTurn(next);
  PrintFrom(text, next, true);
  if (plain) {
    EndPlainTextLine();
  }
}

void LineWait() {
  PlayerState& s = State();
  s.InputArrived = 0;
  DisplaySurfaces& surfaces = Surfaces();
  Surface& fore = surfaces.Fore;
  fore.SetFontFace(surfaces.TextBuffer.Font().face);
  fore.SetFontPoints(kMarkSize);
  fore.textColor = surfaces.TextBuffer.textColor;
  // The mark stands on the row below an open line, on the next row after a closed one.
  fore.y = surfaces.TextBuffer.y;
  if (s.LineClosed == 0) {
    fore.Print(QString(), true);
  }
  PrintWithShadow(fore, s.TextAreaRight - 1.5 * kMarkSize, fore.y, QStringLiteral("▼"),
                  MessageShadow(), true);
  PresentFore();
  FinishLineWait();
}

void FinishLineWait() {
  PlayerState& s = State();
  {
    const WaitingAt waiting(WaitKind::Text);
    AwaitInput(s.InputArrived);
  }
  if (s.AutoPTO == 1) {
    PTO();
  }
}

void SetStepTextFrameMs(int ms) {
  stepTextFrameMs = ms;
}
