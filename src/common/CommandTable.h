#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The script commands, one row each, in the order a line is tested against them: the first
// literal that the line contains names its command. Where one literal contains another the
// longer comes first ("<SelectEX" before "<Select", "<PlaySEASync" before "<PlaySE").
// X(literal, handler, arguments, names): the player binds each row to its handler; the editor's
// highlighting, completion, the scanner and the script checker read the literals and the
// arguments, so none of them can disagree with the player. The arguments are one letter per
// argument, in order, as ArgKind below spells them; the names (UTF-8, separated by "|") say what
// each argument is to the author.
#define ZUNTA_COMMANDS(X)                                                                   \
  X("<File Change to", FileChangeTo, "FE", "ファイル|行")                                   \
  X("<Image Load", ImageLoad, "G", "ファイル")                                              \
  X("<Splite Load", SpliteLoad, "G", "ファイル")                                            \
  X("<Image Draw", ImageDraw, "NNNNNN", "左|上|右|下|x|y")                                  \
  X("<Image Update", ImageUpdateCommand, "N", "効果")                                       \
  X("<SelectEX", SelectEX, "CTJTJTJTJTJ",                                                   \
    "数|選択肢1|行1|選択肢2|行2|選択肢3|行3|選択肢4|行4|選択肢5|行5")                       \
  X("<Select", Select, "CTJTJTJTJTJ",                                                       \
    "数|選択肢1|行1|選択肢2|行2|選択肢3|行3|選択肢4|行4|選択肢5|行5")                       \
  X("<Jump to", JumpTo, "J", "行")                                                          \
  X("<Wait Keys>", WaitKeys, "", "")                                                        \
  X("<Wait KeyIn>", WaitKeyIn, "", "")                                                      \
  X("<Wait Mouse>", WaitMouse, "", "")                                                      \
  X("<Save", Save, "A", "名前")                                                             \
  X("<Load", Load, "A", "名前")                                                             \
  X("<PlayBGM", PlayBGM, "M", "ファイル")                                                   \
  X("<PlaySEASync", PlaySEASync, "W", "ファイル")                                           \
  X("<PlaySE", PlaySE, "W", "ファイル")                                                     \
  X("<SetStringsWithDefault", SetStringsWithDefault, "VTTT", "変数|見出し|説明|初めの文字") \
  X("<SetStrings", SetStrings, "VTT", "変数|見出し|説明")                                   \
  X("<CompStr", CompStr, "TTJJ", "文字1|文字2|等しいとき|違うとき")                         \
  X("<AutoSetStr", AutoSetStr, "VT", "変数|文字")                                           \
  X("<SetFlag", SetFlag, "VN", "変数|値")                                                   \
  X("<JumpByFlag", JumpByFlag, "VNJJ", "変数|値|等しいとき|違うとき")                       \
  X("<JumpByMouseBuffer", JumpByMouseBuffer, "NJJ", "値|等しいとき|違うとき")               \
  X("<Locate", Locate, "NN", "x|y")                                                         \
  X("<SetTextArea", SetTextAreaCommand, "NNNN", "上|左|下|右")                              \
  X("<SetFontSize", SetFontSize, "N", "大きさ")                                             \
  X("<SetFontColor", SetFontColor, "NNN", "赤|緑|青")                                       \
  X("<PutText", PutTextCommand, "T", "文字")                                                \
  X("<ClearBuffer>", ClearBuffer, "", "")                                                   \
  X("<ClearMouseBuffer>", ClearMouseBuffer, "", "")                                         \
  X("<END>", End, "", "")                                                                   \
  X("<SetCaption", SetCaption, "T", "文字")                                                 \
  X("<Hold", Hold, "N", "ミリ秒")                                                           \
  X("<Splite Draw", SpliteDraw, "NNNN", "x|y|幅|高さ")                                      \
  X("<CalcFlags", CalcFlags, "TVN", "演算子|変数|値")                                       \
  X("<CheckKeyBuffer", CheckKeyBuffer, "JJ", "あるとき|ないとき")                           \
  X("<ClearKeyBuffer>", ClearKeyBuffer, "", "")                                             \
  X("<ClearSpliteBuffer>", ClearSpliteBuffer, "", "")                                       \
  X("<FontChange", FontChange, "T", "書体")                                                 \
  X("<SetFontShadowColor", SetFontShadowColor, "NNN", "赤|緑|青")                           \
  X("<SetShadowOffset", SetShadowOffset, "NN", "x|y")                                       \
  X("<SetFontBold", SetFontBold, "N", "1で太字")                                            \
  X("<SetFontItalic", SetFontItalic, "N", "1で斜体")                                        \
  X("<LetKeyBuffer", LetKeyBuffer, "V", "変数")                                             \
  X("<LetMouseBuffer", LetMouseBuffer, "V", "変数")                                         \
  X("<CompNum", CompNum, "NNV", "数値1|数値2|変数")                                         \
  X("<GetTickCount", GetTickCountCommand, "V", "変数")                                      \
  X("<PosInit>", PosInitCommand, "", "")                                                    \
  X("<PTO>", PTOCommand, "", "")                                                            \
  X("<BeginLoop", BeginLoop, "IIH", "最初|最後|ループ番号")                                 \
  X("<EndLoop", EndLoop, "K", "ループ番号")                                                 \
  X("<InRect", InRect, "IIIIJ", "左|上|右|下|行")                                           \
  X("<ChangeWindowSize", ChangeWindowSizeCommand, "II", "幅|高さ")                          \
  X("<DispEffect", DispEffect, "II", "種類|向き")                                           \
  X("<StepText", StepText, "N", "1で1文字ずつ")                                             \
  X("<SetCharSpace", SetCharSpace, "NN", "x|y")                                             \
  X("<EnableMessageSkip", EnableMessageSkip, "N", "1で飛ばせる")                            \
  X("<AutoPTO", AutoPTOCommand, "N", "1で行ごと")                                           \
  X("<Image Show", ImageShow, "GN", "ファイル|効果")                                        \
  X("<DownToneD", DownToneD, "NNNN", "赤|緑|青|効果")                                       \
  X("<DownTone", DownTone, "NNN", "赤|緑|青")                                               \
  X("<SetSelectPos", SetSelectPos, "NNN", "x|y|行の間隔")                                   \
  X("<SpliteDownTone", SpliteDownTone, "NNN", "赤|緑|青")                                   \
  X("<JumpAtClose", JumpAtClose, "J", "行")                                                 \
  X("<DisabledRightClick", DisabledRightClick, "N", "1で無効")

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

// The names of the arguments of row k, one per letter of CommandArguments(k).
QStringList CommandArgumentNames(int k);

// What an argument of the kind is, in the words the editor shows the author.
QString ArgKindName(ArgKind kind);
