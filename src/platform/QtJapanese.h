#pragma once

// Puts Qt's own texts (the standard buttons Yes, No, Cancel, OK, Retry, Ignore, Abort, the file
// and font dialogs) into Japanese, as the programs' own texts are, whatever the system's locale.
// The translation comes from Qt's installed translations ("qtbase_ja"); without them Qt's texts
// stay English. Call once, after the application object exists.
void UseQtJapaneseTexts();
