#pragma once

#include <array>

#include "platform/Surface.h"

// The picture surfaces of the player window: the visible one and the hidden ones behind it.
struct DisplaySurfaces {
  DisplaySurfaces();

  Surface Fore;          // what the reader sees; the wait marks are drawn straight onto it
  Surface TextBuffer;    // the page being composed: picture region, sprite, text
  Surface ImageBuffer;   // the loaded background picture, possibly toned down
  Surface SpliteBuffer;  // the loaded sprite sheet: picture left, mask right
  Surface SavedImage;    // the background picture as loaded, for the hidden-text view
  // 0: the screen kept while a view is shown; 2: the page before the last page clear. Nothing
  // draws on 1: it keeps its numbering only and is never given the window's size.
  std::array<Surface, 3> LastDispImage;
};

// The surfaces of the one player window.
DisplaySurfaces& Surfaces();
