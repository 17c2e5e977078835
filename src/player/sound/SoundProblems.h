#pragma once

#include <QString>

// A problem of the sound output (no sound card, no SoundFont) is no script error: play goes on
// without that sound, and one line on standard error says why.
void ReportSoundProblem(const QString& text);
