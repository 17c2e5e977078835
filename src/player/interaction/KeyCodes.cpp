/*
 * Translates Qt key codes into the Windows virtual-key codes that scripts see. VirtualKeyCode
 * tries the keypad first when the keypad modifier is set, then the letter and digit ranges, then
 * the function keys, and last the general table. It gives 0 for any key found nowhere. ShiftState
 * packs Shift, Ctrl and Alt into the bits 1, 2 and 4.
 */
#include "player/interaction/KeyCodes.h"

#include <unordered_map>

namespace {

// The keys whose codes do not follow from a range of Qt keys.
const std::unordered_map<int, int>& KeyTable() {
  // Several Qt keys share one code, such as a symbol and its shifted partner, since the code names
  // the key it is typed on; lookups go only from Qt key to code.
  static const std::unordered_map<int, int> table = {
      {Qt::Key_Backspace, 8},
      {Qt::Key_Tab, 9},
      {Qt::Key_Backtab, 9},
      {Qt::Key_Clear, 12},
      {Qt::Key_Return, 13},
      {Qt::Key_Enter, 13},
      {Qt::Key_Shift, 16},
      {Qt::Key_Control, 17},
      {Qt::Key_Alt, 18},
      {Qt::Key_AltGr, 18},
      {Qt::Key_Pause, 19},
      {Qt::Key_CapsLock, 20},
      {Qt::Key_Kana_Shift, 21},
      {Qt::Key_Kanji, 25},
      {Qt::Key_Escape, 27},
      {Qt::Key_Henkan, 28},
      {Qt::Key_Muhenkan, 29},
      {Qt::Key_Space, 32},
      {Qt::Key_PageUp, 33},
      {Qt::Key_PageDown, 34},
      {Qt::Key_End, 35},
      {Qt::Key_Home, 36},
      {Qt::Key_Left, 37},
      {Qt::Key_Up, 38},
      {Qt::Key_Right, 39},
      {Qt::Key_Down, 40},
      {Qt::Key_Print, 44},
      {Qt::Key_Insert, 45},
      {Qt::Key_Delete, 46},
      {Qt::Key_Meta, 91},
      {Qt::Key_Menu, 93},
      {Qt::Key_NumLock, 144},
      {Qt::Key_ScrollLock, 145},
      // Shifted digits of the US layout.
      {Qt::Key_ParenRight, 48},
      {Qt::Key_Exclam, 49},
      {Qt::Key_At, 50},
      {Qt::Key_NumberSign, 51},
      {Qt::Key_Dollar, 52},
      {Qt::Key_Percent, 53},
      {Qt::Key_AsciiCircum, 54},
      {Qt::Key_Ampersand, 55},
      {Qt::Key_Asterisk, 56},
      {Qt::Key_ParenLeft, 57},
      // Punctuation keys, plain and shifted.
      {Qt::Key_Semicolon, 186},
      {Qt::Key_Colon, 186},
      {Qt::Key_Equal, 187},
      {Qt::Key_Plus, 187},
      {Qt::Key_Comma, 188},
      {Qt::Key_Less, 188},
      {Qt::Key_Minus, 189},
      {Qt::Key_Underscore, 189},
      {Qt::Key_Period, 190},
      {Qt::Key_Greater, 190},
      {Qt::Key_Slash, 191},
      {Qt::Key_Question, 191},
      {Qt::Key_QuoteLeft, 192},
      {Qt::Key_AsciiTilde, 192},
      {Qt::Key_BracketLeft, 219},
      {Qt::Key_BraceLeft, 219},
      {Qt::Key_Backslash, 220},
      {Qt::Key_Bar, 220},
      {Qt::Key_yen, 220},
      {Qt::Key_BracketRight, 221},
      {Qt::Key_BraceRight, 221},
      {Qt::Key_Apostrophe, 222},
      {Qt::Key_QuoteDbl, 222},
  };
  return table;
}

// The keypad's own keys, which have codes of their own.
const std::unordered_map<int, int>& KeypadTable() {
  static const std::unordered_map<int, int> table = {
      {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
      {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
  };
  return table;
}

}  // namespace

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::KeypadModifier)) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
      // Keypad digits map to 96 to 105, so keypad 7 gives 103.
      return 96 + (qtKey - Qt::Key_0);
    }
    const auto found = KeypadTable().find(qtKey);
    // Keypad keys not listed here, such as its Enter, fall through to the general mapping below.
    if (found != KeypadTable().end()) {
      return found->second;
    }
  }
  // Qt numbers letters and digits as their ASCII codes, which are the virtual-key codes too.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    // This check comes after the keypad one, so a keypad digit never takes its plain code.
    return qtKey;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
    // Qt numbers F1 to F24 consecutively, so F5 gives 112 + 4 = 116.
    return 112 + (qtKey - Qt::Key_F1);
  }
  const auto found = KeyTable().find(qtKey);
  return found == KeyTable().end() ? 0 : found->second;
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
  // Ctrl with Shift gives 2 | 1 = 3, and Alt alone gives 4.
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
         (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}
