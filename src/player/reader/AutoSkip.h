#pragma once

class QWidget;

// Auto and skip: text waits that end by themselves. Auto ends each text wait after a delay that
// grows with the line's length; skip ends at once the text waits of lines read in any earlier
// play, printing their text and showing transitions at once, and stops at the first unread line
// and where the reader chooses or types. A click on the picture stops either. Holding Shift keeps
// the meaning a script gives it.

enum class Advance { Off, Auto, Skip };

// Starts watching the waits of play and the clicks on the window.
void InstallAutoSkip(QWidget* window);

Advance CurrentAdvance();
// Switches to the mode, or off when it is on already. Switched on at a text wait, the wait is
// taken as the mode takes it.
void ToggleAdvance(Advance mode);

// The delay of auto for a text line of the given length, in milliseconds, at the reader's scale
// of it (in percent, 100 unless set).
int AutoDelayMs(int length);
void SetAutoDelayPercent(int percent);

// Whether skip runs through unread lines too (false unless set).
void SetSkipUnread(bool unread);

// While one lives (a page of the reader's is open over play), auto and skip stand still: the
// delay that auto has begun keeps what is left of it and runs on from there when the last pause
// ends, and a wait that skip would end ends only then.
class AdvancePause {
 public:
  AdvancePause();
  ~AdvancePause();
  AdvancePause(const AdvancePause&) = delete;
  AdvancePause& operator=(const AdvancePause&) = delete;
};
