#pragma once

#include "player/engine/CommandSyntax.h"

// Showing the composed page on Fore, at once or with a timed transition (1 to 7).

// Transition n from TextBuffer to Fore with EffectBusy held at 1; any number other than 1 to 7
// draws nothing.
void UpdateEffect(double n);

// Shows the page: at once for n = 0 or while message skip is held (SkipKeyHeld exactly 1), else
// UpdateEffect(n).
void ImageUpdate(double n);

// <Image Update:n:>
void ImageUpdateCommand(const Args& a);
// <Image Show:name:n:> keeps the page as the previous page, loads the picture, draws it over the
// page from the top-left corner and shows the page with transition n.
void ImageShow(const Args& a);
// <DownToneD:red:green:blue:n:> keeps the page as the previous page, darkens the background
// picture, draws it over the page from the top-left corner and shows the page with transition n.
void DownToneD(const Args& a);
