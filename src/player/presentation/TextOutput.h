#pragma once

#include <QString>

// Text output: laying text out on the page character by character, with its shadow, and the
// waits of a plain text line.

// Lays the text out on TextBuffer inside the text area, from the one-shot cursor or where the last
// output left off. A trailing "_" leaves the line open; otherwise it ends with a line break. When
// a row would begin too near the bottom, the page is cleared (before the first character) or
// marked with "▽" and cleared after a click or key (inside the text).
void PutText(const QString& text);

// Draws the wait mark "▼" with its shadow on Fore, waits for a click or key, and turns the page
// when AutoPTO is 1.
void LineWait();

// The rest of LineWait once the mark is shown: the wait for a click or key, then the page turn
// when AutoPTO is 1. Play resumed at a text wait goes on from here.
void FinishLineWait();

// The pause after each character of step-by-step text, in milliseconds: kStepTextFrameMs unless
// the reader chose another text speed.
constexpr int kStepTextFrameMs = 50;
void SetStepTextFrameMs(int ms);

// Goes on with the text of the line play stands at (a plain text line or <PutText>) from its
// page-full wait before the character at index next: play resumed at such a wait goes on from here.
void ResumePageTurn(int next);
