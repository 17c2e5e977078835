#include "player/reader/AutoSkip.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"
#include "player/reader/ReadLines.h"

namespace {

// Auto's delay: a base and a share for every character of the line.
constexpr int kAutoBaseMs = 1200;
constexpr int kAutoPerCharacterMs = 60;

Advance mode = Advance::Off;
int autoDelayPercent = 100;
bool skipUnread = false;
// Counts the text waits, so that a delay that ends after its wait has ended does nothing.
unsigned textWaits = 0;

// The end of a text wait that auto or skip has in store: the timer runs out when the wait is to
// end. While a page of the reader's is open the timer stands still and keeps what was left.
QPointer<QTimer> pendingEnd;
unsigned pendingWait = 0;
int pauses = 0;
int heldMs = -1;  // what was left of the pending end when a page opened; -1 for none

// The line whose text wait play stands in.
int WaitingLine() {
  return State().CurrentLine + 1;
}

// Ends the text wait play stands in, as a click would, without a click for the script.
void EndTextWait() {
  State().InputArrived = 1;
}

// The waits auto and skip end: after a text line and inside one whose page is full.
bool IsTextWait(WaitKind kind) {
  return kind == WaitKind::Text || kind == WaitKind::PageFull;
}

// Whether skip runs through the line play stands at: its text when it was read (or skip takes
// unread text too), anything else while skip is on.
bool SkipsThisLine() {
  const PlayerState& s = State();
  return mode == Advance::Skip &&
         (s.PrintingText == 0 || skipUnread || IsLineRead(s.ScriptName, WaitingLine()));
}

// Ends the text wait play stands in after ms milliseconds, unless that wait has ended or auto and
// skip are off by then; at once when ms is 0 and no page is open.
void EndTextWaitAfter(int ms) {
  pendingWait = textWaits;
  if (pauses > 0) {
    heldMs = ms;
  } else if (ms == 0) {
    EndTextWait();
  } else if (pendingEnd) {
    pendingEnd->start(ms);
  }
}

void PendingEndArrives() {
  if (mode != Advance::Off && pendingWait == textWaits && IsTextWait(CurrentWait())) {
    EndTextWait();
  }
}

// Auto ends the text wait play stands in once its delay has passed.
void StartAutoDelay() {
  const int length = static_cast<int>(State().ScriptLines[WaitingLine()].size());
  EndTextWaitAfter(AutoDelayMs(length));
}

// A text wait begins. The wait after a line remembers the line as read, after skip has looked
// whether it was; a full page inside the line does not, since the line goes on.
void TextWaitBegins(WaitKind kind) {
  ++textWaits;
  const PlayerState& s = State();
  const bool read = IsLineRead(s.ScriptName, WaitingLine());
  if (kind == WaitKind::Text) {
    MarkLineRead(s.ScriptName, WaitingLine());
  }
  if (mode == Advance::Skip) {
    if (read || skipUnread) {
      EndTextWaitAfter(0);
    } else {
      mode = Advance::Off;
    }
  } else if (mode == Advance::Auto) {
    StartAutoDelay();
  }
}

// Skip stops where the reader chooses or types.
void WaitChanged(WaitKind kind) {
  if (IsTextWait(kind)) {
    TextWaitBegins(kind);
  } else if ((kind == WaitKind::Choice || kind == WaitKind::Dialog) && mode == Advance::Skip) {
    mode = Advance::Off;
  }
}

// A click on the picture stops auto and skip; the click itself goes on to play.
class ClickStops : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      mode = Advance::Off;
    }
    return false;
  }
};

}  // namespace

void InstallAutoSkip(QWidget* window) {
  pendingEnd = new QTimer(window);
  pendingEnd->setSingleShot(true);
  QObject::connect(pendingEnd, &QTimer::timeout, PendingEndArrives);
  SetWaitListener(WaitChanged);
  SetReaderSkipTest(SkipsThisLine);
  window->installEventFilter(new ClickStops(window));
}

Advance CurrentAdvance() {
  return mode;
}

void ToggleAdvance(Advance wanted) {
  mode = mode == wanted ? Advance::Off : wanted;
  // The text wait that runs now was read when it began.
  if (IsTextWait(CurrentWait())) {
    if (mode == Advance::Skip) {
      EndTextWaitAfter(0);
    } else if (mode == Advance::Auto) {
      StartAutoDelay();
    }
  }
}

int AutoDelayMs(int length) {
  return (kAutoBaseMs + kAutoPerCharacterMs * length) * autoDelayPercent / 100;
}

void SetAutoDelayPercent(int percent) {
  autoDelayPercent = percent;
}

void SetSkipUnread(bool unread) {
  skipUnread = unread;
}

AdvancePause::AdvancePause() {
  if (pauses++ == 0 && pendingEnd && pendingEnd->isActive()) {
    heldMs = pendingEnd->remainingTime();
    pendingEnd->stop();
  }
}

AdvancePause::~AdvancePause() {
  if (--pauses == 0 && heldMs >= 0) {
    if (pendingEnd) {
      pendingEnd->start(heldMs);
    }
    heldMs = -1;
  }
}
