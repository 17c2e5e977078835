#pragma once

// Showing the composed page on Fore, at once or with a timed transition (1 to 7).

// Transition n from TextBuffer to Fore with EffectBusy held at 1; any number other than 1 to 7
// draws nothing.
void UpdateEffect(double n);

// Shows the page: at once for n = 0, while message skip is held (SkipKeyHeld exactly 1) or while
// the reader's skip runs, else UpdateEffect(n).
void ImageUpdate(double n);
