#pragma once

#include <QString>
#include <QStringView>

// The script commands, one row each, in the order a line is tested against them: the first
// literal that the line contains names its command. Where one literal contains another the
// longer comes first ("<SelectEX" before "<Select", "<PlaySEASync" before "<PlaySE").
// X(literal, handler, arguments): the player binds each row to its handler; the editor's
// highlighting, the scanner and the script checker read the literals and the arguments, so none
// of them can disagree with the player. The arguments are one letter per argument, in order, as
// ArgKind below spells them.
#define ZUNTA_COMMANDS(X)                                    \
  X("<File Change to", FileChangeTo, "FE")                   \
  X("<Image Load", ImageLoad, "G")                           \
  X("<Splite Load", SpliteLoad, "G")                         \
  X("<Image Draw", ImageDraw, "NNNNNN")                      \
  X("<Image Update", ImageUpdateCommand, "N")                \
  X("<SelectEX", SelectEX, "CTJTJTJTJTJ")                    \
  X("<Select", Select, "CTJTJTJTJTJ")                        \
  X("<Jump to", JumpTo, "J")                                 \
  X("<Wait Keys>", WaitKeys, "")                             \
  X("<Wait KeyIn>", WaitKeyIn, "")                           \
  X("<Wait Mouse>", WaitMouse, "")                           \
  X("<Save", Save, "A")                                      \
  X("<Load", Load, "A")                                      \
  X("<PlayBGM", PlayBGM, "M")                                \
  X("<PlaySEASync", PlaySEASync, "W")                        \
  X("<PlaySE", PlaySE, "W")                                  \
  X("<SetStringsWithDefault", SetStringsWithDefault, "VTTT") \
  X("<SetStrings", SetStrings, "VTT")                        \
  X("<CompStr", CompStr, "TTJJ")                             \
  X("<AutoSetStr", AutoSetStr, "VT")                         \
  X("<SetFlag", SetFlag, "VN")                               \
  X("<JumpByFlag", JumpByFlag, "VNJJ")                       \
  X("<JumpByMouseBuffer", JumpByMouseBuffer, "NJJ")          \
  X("<Locate", Locate, "NN")                                 \
  X("<SetTextArea", SetTextAreaCommand, "NNNN")              \
  X("<SetFontSize", SetFontSize, "N")                        \
  X("<SetFontColor", SetFontColor, "NNN")                    \
  X("<PutText", PutTextCommand, "T")                         \
  X("<ClearBuffer>", ClearBuffer, "")                        \
  X("<ClearMouseBuffer>", ClearMouseBuffer, "")              \
  X("<END>", End, "")                                        \
  X("<SetCaption", SetCaption, "T")                          \
  X("<Hold", Hold, "N")                                      \
  X("<Splite Draw", SpliteDraw, "NNNN")                      \
  X("<CalcFlags", CalcFlags, "TVN")                          \
  X("<CheckKeyBuffer", CheckKeyBuffer, "JJ")                 \
  X("<ClearKeyBuffer>", ClearKeyBuffer, "")                  \
  X("<ClearSpliteBuffer>", ClearSpliteBuffer, "")            \
  X("<FontChange", FontChange, "T")                          \
  X("<SetFontShadowColor", SetFontShadowColor, "NNN")        \
  X("<SetShadowOffset", SetShadowOffset, "NN")               \
  X("<SetFontBold", SetFontBold, "N")                        \
  X("<SetFontItalic", SetFontItalic, "N")                    \
  X("<LetKeyBuffer", LetKeyBuffer, "V")                      \
  X("<LetMouseBuffer", LetMouseBuffer, "V")                  \
  X("<CompNum", CompNum, "NNV")                              \
  X("<GetTickCount", GetTickCountCommand, "V")               \
  X("<PosInit>", PosInitCommand, "")                         \
  X("<PTO>", PTOCommand, "")                                 \
  X("<BeginLoop", BeginLoop, "IIH")                          \
  X("<EndLoop", EndLoop, "K")                                \
  X("<InRect", InRect, "IIIIJ")                              \
  X("<ChangeWindowSize", ChangeWindowSizeCommand, "II")      \
  X("<DispEffect", DispEffect, "II")                         \
  X("<StepText", StepText, "N")                              \
  X("<SetCharSpace", SetCharSpace, "NN")                     \
  X("<EnableMessageSkip", EnableMessageSkip, "N")            \
  X("<AutoPTO", AutoPTOCommand, "N")                         \
  X("<Image Show", ImageShow, "GN")                          \
  X("<DownToneD", DownToneD, "NNNN")                         \
  X("<DownTone", DownTone, "NNN")                            \
  X("<SetSelectPos", SetSelectPos, "NNN")                    \
  X("<SpliteDownTone", SpliteDownTone, "NNN")                \
  X("<JumpAtClose", JumpAtClose, "J")                        \
  X("<DisabledRightClick", DisabledRightClick, "N")

// "<Include:NAME:>" is no command: the player passes over a line holding it, but the editor's
// scanner packs the script NAME (and all it leads to) into the built program, for scripts that the
// novel reaches by names known only while it plays.
inline constexpr QLatin1StringView kIncludeDirective("<Include");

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
  int command;        // row of the command table for LineKind::Command, else -1
  qsizetype at = -1;  // where the command's literal first occurs in the line, else -1
};

// Classifies a line exactly as the player's interpreter does.
LineClass ClassifyLine(QStringView line);

// The number of rows of the command table, and the literal of row k.
int CommandCount();
QLatin1StringView CommandLiteral(int k);

// What an argument of a command is, as the letters of the table's third column spell it.
enum class ArgKind : char {
  Text = 'T',         // any text
  Number = 'N',       // a number
  Integer = 'I',      // a number rounded to a 16-bit integer
  Variable = 'V',     // a variable number, 0 to 99
  Jump = 'J',         // a line of the script (-1 to 5000) or a label number above 5000
  Script = 'F',       // the name of a script file
  StartLine = 'E',    // a line or label of the script named by the argument before it
  Picture = 'G',      // the name of a picture file
  Music = 'M',        // the name of a MIDI file, or "STOP"
  Sound = 'W',        // the name of a WAV file
  SaveName = 'A',     // the name of a save, a plain file name
  ChoiceCount = 'C',  // how many choices, 1 to 5; each is a text and a Jump after it
  LoopHead = 'H',     // the number of the loop that a <BeginLoop> line starts
  LoopEnd = 'K',      // the number of the loop that an <EndLoop> line returns to
};

// The arguments of row k, one ArgKind letter each.
QLatin1StringView CommandArguments(int k);
