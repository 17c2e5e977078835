#pragma once

// The editor's window layouts are measured in twips, 15 to the pixel at 96 dots per inch.
constexpr int Px(int twips) {
  return twips / 15;
}
