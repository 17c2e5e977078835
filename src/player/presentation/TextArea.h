#pragma once

// The text area on TextBuffer and the text cursor's place in it.

// Sets the text area; when top is not above bottom or left not left of right, asks whether to go
// on and ends play unless the answer is Yes. Then PosInit.
void SetTextArea(double top, double left, double bottom, double right);

// Puts the drawing position at the top edge and the right edge of the text area, so that the next
// character starts a new row below the top.
void PosInit();

// A line break on TextBuffer (x 0, y one line height lower), then CharSpaceY more.
void TextLineBreak();
