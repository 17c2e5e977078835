#pragma once

#include "platform/Surface.h"

// The screen kept while a view of an earlier screen is shown, and the two views: the hidden-text
// view (the last loaded picture without text) and the previous-page view.

// Copies the source onto the destination in interlaced rows over nine frames of 25 ms, presenting
// the window after each; EffectBusy is 1 meanwhile.
void BlindsCopy(const Surface& source, Surface& destination);

// Keeps Fore in LastDispImage(0), unless a timed effect runs.
void SaveScreen();
// Brings the kept screen back onto Fore at once, unless a timed effect runs.
void RestoreScreen();
// Brings the kept screen back onto Fore in interlaced rows, unless a timed effect runs.
void RestoreScreenSlowly();
// Shows LastDispImage(n) on Fore at once, Fore's drawing position at (0, 0).
void ShowStoredScreen(int n);

void OpenHiddenTextView();
void CloseHiddenTextView();
void OpenPreviousPageView();
void ClosePreviousPageView();
