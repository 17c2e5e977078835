#include "player/presentation/TextOutput.h"

#include "common/ScriptNumber.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "player/engine/CommandSyntax.h"
#include "player/engine/Commands.h"
#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"
#include "player/interaction/InputWait.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PageText.h"
#include "player/presentation/Pages.h"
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

// The page is full inside a text: "▽" at the bottom right of the text area, a wait for a click
// or key, then a fresh page on which the text goes on at the top-left corner.
void PageFullWait() {
  PlayerState& s = State();
  Surface& page = Surfaces().TextBuffer;
  KeepPreviousPage();
  ShowPage();
  const double size = RoundHalfEven(page.Font().points);
  page.SetFontPoints(kMarkSize);
  PrintWithShadow(page, s.TextAreaRight - kMarkSize - 5, s.TextAreaBottom - kMarkSize - 5,
                  QStringLiteral("▽"), MessageShadow(), false);
  ShowPage();
  s.PrintingText = 0;
  WaitForClickOrKey();
  s.PrintingText = kTrue;
  s.StepTextPacing = kTrue;
  page.SetFontPoints(size);
  ClearPage();
}

// Moves to the start of the next row when the drawing position has reached the right edge.
void StartRowIfAtEdge(bool& wrapped) {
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
    PageFullWait();
  }
  wrapped = true;
}

}  // namespace

void PutText(const QString& input) {
  PlayerState& s = State();
  Surface& page = Surfaces().TextBuffer;
  s.PrintingText = kTrue;
  s.StepTextPacing = kTrue;
  QString text = input;
  const bool leaveOpen = text.endsWith(u'_');
  if (leaveOpen) {
    text.chop(1);
  }
  if (s.CursorX == -1 && s.LineClosed != 0) {
    page.x = s.TextAreaRight;
  } else if (s.CursorX >= 0) {
    page.x = s.CursorX;
  }
  if (s.CursorY != -1) {
    page.y = s.CursorY;
  }
  text = SubstituteVariables(text);
  s.CursorX = -1;
  s.CursorY = -1;
  if (page.y >= s.TextAreaBottom - 2 * FontSize()) {
    KeepPreviousPage();
    ClearPage();
  }
  TellPrintedText(text);
  bool wrapped = false;
  for (const QChar character : text) {
    StartRowIfAtEdge(wrapped);
    const FrameMark mark = FrameClock();
    PrintWithShadow(page, RoundHalfEven(page.x), RoundHalfEven(page.y), QString(character),
                    MessageShadow(), false);
    page.x += s.CharSpaceX;
    if (s.SkipKeyHeld == 0 && s.StepTextPacing != 0 && s.StepTextActive != 0) {
      ShowPage();
      PaceFrame(mark, stepTextFrameMs);
    }
  }
  if (leaveOpen) {
    s.LineClosed = 0;
  } else {
    TextLineBreak();
    page.x = s.TextAreaLeft;
    s.LineClosed = kTrue;
  }
  s.PrintingText = 0;
}

void PlainTextLine(const QString& text) {
  PlayerState& s = State();
  if (s.StepTextMode != 0) {
    s.StepTextActive = kTrue;
  }
  PutText(text);
  s.StepTextActive = 0;
  ShowPage();
  LineWait();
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

void WaitForClickOrKey() {
  ClearAndAwaitInput(State().InputArrived);
}
