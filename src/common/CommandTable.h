#pragma once

#include <QString>
#include <QStringView>

// The script commands, one row each, in the order a line is tested against them: the first
// literal that the line contains names its command. Where one literal contains another the
// longer comes first ("<SelectEX" before "<Select", "<PlaySEASync" before "<PlaySE").
// X(literal, handler): the player binds each row to its handler; the editor's highlighting, the
// scanner and the script checker read the literals, so none of them can disagree with the player.
#define ZUNTA_COMMANDS(X)                            \
  X("<File Change to", FileChangeTo)                 \
  X("<Image Load", ImageLoad)                        \
  X("<Splite Load", SpliteLoad)                      \
  X("<Image Draw", ImageDraw)                        \
  X("<Image Update", ImageUpdateCommand)             \
  X("<SelectEX", SelectEX)                           \
  X("<Select", Select)                               \
  X("<Jump to", JumpTo)                              \
  X("<Wait Keys>", WaitKeys)                         \
  X("<Wait KeyIn>", WaitKeyIn)                       \
  X("<Wait Mouse>", WaitMouse)                       \
  X("<Save", Save)                                   \
  X("<Load", Load)                                   \
  X("<PlayBGM", PlayBGM)                             \
  X("<PlaySEASync", PlaySEASync)                     \
  X("<PlaySE", PlaySE)                               \
  X("<SetStringsWithDefault", SetStringsWithDefault) \
  X("<SetStrings", SetStrings)                       \
  X("<CompStr", CompStr)                             \
  X("<AutoSetStr", AutoSetStr)                       \
  X("<SetFlag", SetFlag)                             \
  X("<JumpByFlag", JumpByFlag)                       \
  X("<JumpByMouseBuffer", JumpByMouseBuffer)         \
  X("<Locate", Locate)                               \
  X("<SetTextArea", SetTextAreaCommand)              \
  X("<SetFontSize", SetFontSize)                     \
  X("<SetFontColor", SetFontColor)                   \
  X("<PutText", PutTextCommand)                      \
  X("<ClearBuffer>", ClearBuffer)                    \
  X("<ClearMouseBuffer>", ClearMouseBuffer)          \
  X("<END>", End)                                    \
  X("<SetCaption", SetCaption)                       \
  X("<Hold", Hold)                                   \
  X("<Splite Draw", SpliteDraw)                      \
  X("<CalcFlags", CalcFlags)                         \
  X("<CheckKeyBuffer", CheckKeyBuffer)               \
  X("<ClearKeyBuffer>", ClearKeyBuffer)              \
  X("<ClearSpliteBuffer>", ClearSpliteBuffer)        \
  X("<FontChange", FontChange)                       \
  X("<SetFontShadowColor", SetFontShadowColor)       \
  X("<SetShadowOffset", SetShadowOffset)             \
  X("<SetFontBold", SetFontBold)                     \
  X("<SetFontItalic", SetFontItalic)                 \
  X("<LetKeyBuffer", LetKeyBuffer)                   \
  X("<LetMouseBuffer", LetMouseBuffer)               \
  X("<CompNum", CompNum)                             \
  X("<GetTickCount", GetTickCountCommand)            \
  X("<PosInit>", PosInitCommand)                     \
  X("<PTO>", PTOCommand)                             \
  X("<BeginLoop", BeginLoop)                         \
  X("<EndLoop", EndLoop)                             \
  X("<InRect", InRect)                               \
  X("<ChangeWindowSize", ChangeWindowSizeCommand)    \
  X("<DispEffect", DispEffect)                       \
  X("<StepText", StepText)                           \
  X("<SetCharSpace", SetCharSpace)                   \
  X("<EnableMessageSkip", EnableMessageSkip)         \
  X("<AutoPTO", AutoPTOCommand)                      \
  X("<Image Show", ImageShow)                        \
  X("<DownToneD", DownToneD)                         \
  X("<DownTone", DownTone)                           \
  X("<SetSelectPos", SetSelectPos)                   \
  X("<SpliteDownTone", SpliteDownTone)               \
  X("<JumpAtClose", JumpAtClose)                     \
  X("<DisabledRightClick", DisabledRightClick)

// What a script line is to the player.
enum class LineKind {
  Comment,  // starts with "//": skipped
  Blank,    // exactly ";": an empty row of text
  Text,     // no "<" and not empty: printed
  Command,  // contains the literal of a command
  Ignored,  // empty, or holds "<" without naming any command: the player passes over it
};

struct LineClass {
  LineKind kind;
  int command;  // row of the command table for LineKind::Command, else -1
};

// Classifies a line exactly as the player's interpreter does.
LineClass ClassifyLine(QStringView line);

// The number of rows of the command table, and the literal of row k.
int CommandCount();
QLatin1StringView CommandLiteral(int k);
