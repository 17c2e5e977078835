/*
 * Builds the frames of transitions 2 to 7 and picks the frame list for a transition number. Most
 * effects uncover rectangles of TextBuffer onto Fore at their own place, so the page appears where
 * it will stay. The black-line effects draw black on Fore and later copy the whole page under it.
 * Each lambda captures the bounds by value when the list is built and draws into the shared
 * surfaces when run.
 */
#include "player/presentation/EffectTransitions.h"

#include "common/ScriptNumber.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/EffectLines.h"
#include "player/presentation/EffectRandom.h"
#include "player/presentation/ScreenCopies.h"

namespace {

// Script colour 0, which PixelOfColor turns into opaque black.
constexpr uint32_t kBlack = 0;

// Copies a rectangle of the page to the same place on Fore.
void Uncover(int x, int y, int width, int height) {
  DisplaySurfaces& surfaces = Surfaces();
  CopyPixels(surfaces.TextBuffer, x, y, width, height, surfaces.Fore, x, y, RasterOp::Copy);
}

EffectFrames DiagonalSweep(DrawingBounds b) {
  EffectFrames frames;
  // Each row's band sits y pixels further right, so starting at -height lets the slanted band
  // reach the bottom-left. With width 639 and height 479 the frames run x = -479, -463, ..., 625,
  // which is 70 frames.
  for (int x = -b.height; x <= b.width; x += 16) {
    frames.push_back({{},
                      [x, b] {
                        for (int y = 0; y <= b.height; y += 2) {
                          Uncover(x + y, y, 16, 2);
                        }
                      },
                      true,
                      15});
  }
  return frames;
}

EffectFrames Checkerboard(DrawingBounds b) {
  EffectFrames frames;
  // Every frame uncovers one more column in each 8-row strip. The lower strip of each 16-row band
  // runs 8 pixels ahead of the upper one, so squares grow in a checker pattern. Starting x at -8
  // covers the left edge.
  for (int k = 0; k <= 16; ++k) {
    frames.push_back({{},
                      [k, b] {
                        for (int x = -8; x <= b.width; x += 16) {
                          for (int y = 0; y <= b.height; y += 16) {
                            Uncover(x + k, y, 1, 8);
                            Uncover(x + k + 8, y + 8, 1, 8);
                          }
                        }
                      },
                      true,
                      35});
  }
  return frames;
}

EffectFrames DiagonalStripes(DrawingBounds b) {
  EffectFrames frames;
  // Offsets 0, 4, 8 and 12 fill each 16-pixel stripe period in 4-pixel bands; k = 4 reaches the
  // start of the next stripe.
  for (int k = 0; k <= 4; ++k) {
    frames.push_back({{},
                      [k, b] {
                        for (int x = -b.height; x <= b.width; x += 16) {
                          for (int y = 0; y <= b.height; y += 2) {
                            Uncover(x + y + 4 * k, y, 4, 2);
                          }
                        }
                      },
                      true,
                      80});
  }
  return frames;
}

EffectFrames BlackLinesInAndOut(DrawingBounds b) {
  EffectFrames frames;
  // Even rows turn black from the left, odd rows from the right, over the old screen.
  for (int x = 0; x <= b.width; x += 15) {
    // These frames draw on whatever Fore already shows, so the black of earlier frames stays. They
    // do not yield between frames.
    frames.push_back({{},
                      [x, b] {
                        Surface& fore = Surfaces().Fore;
                        for (int y = 0; y <= b.height; y += 2) {
                          HorizontalLine(fore, x, x + 15, y, kBlack);
                          HorizontalLine(fore, b.width - x, b.width - x - 15, y + 1, kBlack);
                        }
                      },
                      false,
                      20});
  }
  // The black rows withdraw over the new page, even rows to the left, odd rows to the right.
  for (int x = 645; x >= -15; x -= 15) {
    frames.push_back({{},
                      [x, b] {
                        DisplaySurfaces& surfaces = Surfaces();
                        // Each frame starts again from the whole page, because the previous
                        // frame's longer black rows cover pixels that must now show.
                        CopyWhole(surfaces.TextBuffer, surfaces.Fore);
                        for (int y = 0; y <= b.height; y += 2) {
                          // At x = -15 this line runs from 0 to 0 and covers nothing, so the even
                          // rows of the last frame show the page alone.
                          HorizontalLine(surfaces.Fore, 0, x + 15, y, kBlack);
                          HorizontalLine(surfaces.Fore, b.width, b.width - x, y + 1, kBlack);
                        }
                      },
                      true,
                      20});
  }
  return frames;
}

EffectFrames RaggedFlowThroughBlack(DrawingBounds b) {
  EffectFrames frames;
  // A ragged black edge crosses the old screen from left to right.
  for (int x = 0; x <= b.width; x += 15) {
    frames.push_back({{},
                      [x, b] {
                        Surface& fore = Surfaces().Fore;
                        for (int y = 0; y <= b.height; ++y) {
                          const double r = EffectRandom() * 20;
                          // Each row gets a fresh random extra of 0 to under 20 pixels past x +
                          // 15, which makes the edge ragged.
                          HorizontalLine(fore, x, ToPixel(x + 15 + r), y, kBlack);
                        }
                      },
                      false,
                      20});
  }
  // The new page flows in from the left behind a ragged black edge.
  for (int x = 0; x <= 680; x += 15) {
    // The page is copied in prepare, outside the frame's timed part. The draw then blackens each
    // row from the right edge back to a ragged point near x - 15, so the page widens from the left
    // as x grows.
    frames.push_back({[] { CopyWhole(Surfaces().TextBuffer, Surfaces().Fore); },
                      [x, b] {
                        Surface& fore = Surfaces().Fore;
                        for (int y = 0; y <= b.height; ++y) {
                          const double r = EffectRandom() * 20;
                          HorizontalLine(fore, b.width, ToPixel(x - 15 - r), y, kBlack);
                        }
                      },
                      true, 20});
  }
  return frames;
}

EffectFrames RaggedFlow(DrawingBounds b) {
  EffectFrames frames;
  // There are 143 frames. At s = -30 a row shows only when the random part lifts the width above
  // 0. At s = 680 every row's width is at least 685.
  for (int s = -30; s <= 680; s += 5) {
    frames.push_back({{},
                      [s, b] {
                        for (int y = 0; y <= b.height; ++y) {
                          const double r = EffectRandom() * 40;
                          const int width = ToPixel(s + 5 + r);
                          // Rows whose width comes out at 0 or less are skipped rather than passed
                          // to Uncover.
                          if (width > 0) {
                            Uncover(0, y, width, 1);
                          }
                        }
                      },
                      false,
                      20});
  }
  return frames;
}

}  // namespace

EffectFrames TransitionFrames(double n) {
  const DrawingBounds bounds = CurrentDrawingBounds();
  // n is compared exactly. Any other value, fractions included, falls through to an empty list,
  // which RunFrames runs as no frames, leaving Fore as it was.
  if (n == 1) {
    DisplaySurfaces& surfaces = Surfaces();
    // Transition 1 uses the shared interlace at 50 ms a frame, from TextBuffer onto Fore.
    return InterlacedRowFrames(surfaces.TextBuffer, surfaces.Fore, 50);
  }
  if (n == 2) {
    return DiagonalSweep(bounds);
  }
  if (n == 3) {
    return Checkerboard(bounds);
  }
  if (n == 4) {
    return DiagonalStripes(bounds);
  }
  if (n == 5) {
    return BlackLinesInAndOut(bounds);
  }
  if (n == 6) {
    return RaggedFlowThroughBlack(bounds);
  }
  if (n == 7) {
    return RaggedFlow(bounds);
  }
  return {};
}
