#include "player/reader/ReaderSettings.h"

#include <QDir>
#include <QSettings>
#include <algorithm>

#include "player/presentation/TextOutput.h"
#include "player/reader/AutoSkip.h"
#include "player/reader/SaveSlots.h"
#include "player/sound/Volume.h"

namespace {

QString SettingsPath() {
  return ReaderFolder() + QStringLiteral("/settings.ini");
}

int Read(const QSettings& file, const char* key, int fallback, int lowest, int highest) {
  return std::clamp(file.value(QLatin1String(key), fallback).toInt(), lowest, highest);
}

}  // namespace

ReaderSettings LoadReaderSettings() {
  const ReaderSettings defaults;
  const QSettings file(SettingsPath(), QSettings::IniFormat);
  ReaderSettings settings;
  settings.textSpeedMs = Read(file, "textSpeedMs", defaults.textSpeedMs, 0, 200);
  settings.autoDelayPercent = Read(file, "autoDelayPercent", defaults.autoDelayPercent, 25, 400);
  settings.musicVolume = Read(file, "musicVolume", defaults.musicVolume, 0, 100);
  settings.soundVolume = Read(file, "soundVolume", defaults.soundVolume, 0, 100);
  settings.fullScreen = file.value(QStringLiteral("fullScreen"), false).toBool();
  settings.skipUnread = file.value(QStringLiteral("skipUnread"), false).toBool();
  return settings;
}

bool SaveReaderSettings(const ReaderSettings& settings) {
  QDir().mkpath(ReaderFolder());
  QSettings file(SettingsPath(), QSettings::IniFormat);
  file.setValue(QStringLiteral("textSpeedMs"), settings.textSpeedMs);
  file.setValue(QStringLiteral("autoDelayPercent"), settings.autoDelayPercent);
  file.setValue(QStringLiteral("musicVolume"), settings.musicVolume);
  file.setValue(QStringLiteral("soundVolume"), settings.soundVolume);
  file.setValue(QStringLiteral("fullScreen"), settings.fullScreen);
  file.setValue(QStringLiteral("skipUnread"), settings.skipUnread);
  file.sync();
  return file.status() == QSettings::NoError;
}

void ApplyReaderSettings(const ReaderSettings& settings) {
  SetStepTextFrameMs(settings.textSpeedMs);
  SetAutoDelayPercent(settings.autoDelayPercent);
  SetMusicVolume(settings.musicVolume);
  SetSoundVolume(settings.soundVolume);
  SetSkipUnread(settings.skipUnread);
}
