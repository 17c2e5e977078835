#pragma once

// The reader's settings, remembered per novel in its reader folder. Untouched, every one gives
// play as a novel plays without them.
struct ReaderSettings {
  int textSpeedMs = 50;        // the pause after each character of step-by-step text
  int autoDelayPercent = 100;  // auto's delay, scaled
  int musicVolume = 100;       // percent of the full level
  int soundVolume = 100;       // percent of the full level
  bool fullScreen = false;     // play starts in full screen
  bool skipUnread = false;     // skip runs through unread lines too
};

// The novel's settings, read without blocking from a regular file only; a setting that is
// missing, unreadable or out of its range takes its default.
ReaderSettings LoadReaderSettings();
// Keeps the settings for the novel's next runs. Returns false when they could not be written.
bool SaveReaderSettings(const ReaderSettings& settings);
// Makes play follow the settings (all but full screen, which the caller switches).
void ApplyReaderSettings(const ReaderSettings& settings);
