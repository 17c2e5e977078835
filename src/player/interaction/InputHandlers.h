#pragma once

// What the main window's key and mouse events do to the input state that scripts read, to the
// views of earlier screens, to message skip, to the pacing of step text and to an open in-window
// choice. Key codes are virtual-key codes, shift states the bits 1 Shift, 2 Ctrl, 4 Alt, buttons
// 1 left, 2 right, 4 middle, positions Fore's pixels.

void FormKeyDown(int key, int shift);
void FormKeyUp();
void ForeMouseDown(int button, double x, double y);
void ForeMouseMove(double x, double y);
void ForeDblClick();
