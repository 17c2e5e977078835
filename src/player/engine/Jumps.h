#pragma once

// Moves execution: the main loop continues after line CurrentLine. A target up to 5000 is a line
// index; a larger one is a label number, found as the last line that contains "//" and ends with
// the label's last four characters. A label that no line carries changes nothing.
void JumpToLine(double target);
