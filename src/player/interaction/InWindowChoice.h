#pragma once

// The in-window choice: its rows drawn straight onto Fore, and what the main window's input does
// while it waits for an answer (ChoiceOpen true).

// The distance between the tops of two rows: the page's font size in points, as pixels, plus 2
// plus the row gap.
double ChoiceRowPitch();

// The row under a pointer at height y; -1 above the first row, below the last and whenever the
// rows have no positive pitch.
int ChoiceRowAt(double y);

// Draws every row over its shadow in the page's font, row ChoiceIndex in the page's text colour
// and the others in grey. Nothing is erased first; Fore's drawing position is kept.
void DrawChoiceRows();

// A pointer move to MouseY: the row under it becomes ChoiceIndex, and the rows are drawn when
// that changed or the pointer is at the very top.
void HighlightChoiceRowUnderPointer();

// A key press: Down and Up move the highlight within the rows, every key redraws them, and
// Enter takes the highlighted row.
void ChoiceKeyDown(int key);

// A button press (1 left): a left click takes the highlighted row.
void ChoiceMouseDown(int button);

// The row the reader highlighted last in the open choice, kept when the pointer leaves the rows
// (to reach the reader's bar, say); -1 while none was. Forgotten as a choice opens.
int LastChoiceHighlight();
void ForgetChoiceHighlight();

class Args;

// The wait of <SelectEX> once its rows are shown, on the command's arguments: play resumed at an
// in-window choice goes on from here, its rows drawn again with row ChoiceIndex highlighted.
void ResumeSelectEX(const Args& a);
