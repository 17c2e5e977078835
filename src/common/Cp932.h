#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "core/text/ScriptText.h"

// Text in the Japanese ANSI code page (CP932) and the line structure of script-like files, for
// the desktop programs' strings: the core's conversions (core/text) on QString.

// Decodes CP932 bytes. A byte sequence that is not CP932 becomes U+FFFD and decoding goes on
// one byte later, so no byte is silently dropped.
QString DecodeCp932(const std::string& bytes);

// Encodes text as CP932. A character that CP932 cannot hold becomes "?".
std::string EncodeCp932(const QString& text);

// Whether CP932 holds every character of text, so that encoding loses none.
bool Cp932CanHold(const QString& text);

// The first character of text that CP932 cannot hold (both halves of a surrogate pair); empty
// when CP932 holds them all.
QString FirstCharacterCp932Lacks(const QString& text);

// Decodes a text file's bytes: UTF-8 when they start with a UTF-8 byte-order mark, else CP932.
QString DecodeTextFile(const std::string& bytes);

using text::ScriptForm;

struct DecodedScript {
  QString text;
  ScriptForm form;
};

// Decodes a script as authors save it: UTF-16 when it starts with a UTF-16 byte-order mark
// (either byte order), UTF-8 when it starts with a UTF-8 byte-order mark, or is valid UTF-8 with
// more than ASCII and either holds a character of three or four bytes or cannot be read as CP932;
// else CP932 (so half-width katakana in CP932 that happen to be valid UTF-8 stay CP932). Nothing
// is reported: each form simply reads.
DecodedScript DecodeScript(const std::string& bytes);

// The lines of text, as views into it. CR LF, a lone CR and a lone LF each end a line; a line
// end at the very end of the text does not start another line.
QList<QStringView> LineViews(QStringView text);

// The lines of text, as LineViews cuts them, each a string of its own.
QStringList SplitLines(const QString& text);
