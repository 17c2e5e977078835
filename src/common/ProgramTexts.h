#pragma once

#include <QString>

// The language of the programs' own texts. They are written in Japanese; a reader whose locale is
// not Japanese gets them in English, from the English translation built into the programs through
// Qt's translation system (translations/zunta_en.ts).

// True when the locale that chooses message languages is Japanese: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty starts with "ja". None set reads as the C locale.
bool ReaderReadsJapanese();

// The text in the reader's language: `japanese` itself under a Japanese locale, else its English
// translation in `context`; a text without a translation stays as written. Needs no application
// object, so that usage texts print before any window can open. lupdate finds these calls with
// -tr-function-alias translate+=ProgramText.
QString ProgramText(const char* context, const char* japanese);
