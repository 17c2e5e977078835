#pragma once

#include <Qt>

// The key codes that scripts see: Windows virtual-key codes, whatever keyboard the player runs
// on.

// The key codes that the player treats specially.
namespace VirtualKey {
constexpr int kEnter = 13;
constexpr int kShift = 16;
constexpr int kCtrl = 17;
constexpr int kAlt = 18;
constexpr int kEsc = 27;
constexpr int kUp = 38;
constexpr int kDown = 40;
}  // namespace VirtualKey

// The virtual-key code of a Qt key; 0 for a key that has none. A shifted symbol gives the code
// of the key it is typed on (US layout); the keypad's digits and operators give the keypad's own
// codes (96 to 111).
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = {});

// The shift state of a key event: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers);
