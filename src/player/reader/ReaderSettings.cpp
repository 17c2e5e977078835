#include "player/reader/ReaderSettings.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "common/Files.h"
#include "player/presentation/TextOutput.h"
#include "player/reader/AutoSkip.h"
#include "player/reader/ReaderFolder.h"
#include "player/sound/Volume.h"

// The settings file is an INI file of one section, "[General]", with one "key=value" line a
// setting: numbers in decimal, switches as "true" or "false".

namespace {

// A settings file larger than this is none of ours: every setting then takes its default.
constexpr qsizetype kLargestFile = 64 * 1024;

QString SettingsPath() {
  return ReaderFolder() + QStringLiteral("/settings.ini");
}

// The values of the file by key; empty when there is none or it cannot be read.
QHash<QString, QString> ReadValues() {
  QHash<QString, QString> values;
  QByteArray bytes;
  if (!ReadWholeFile(SettingsPath(), bytes).isEmpty() || bytes.size() > kLargestFile) {
    return values;
  }
  for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals > 0) {
      values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
  }
  return values;
}

// A number setting: the file's value when it is a whole number in lowest..highest, else the
// default.
int Number(const QHash<QString, QString>& values, const QString& key, int fallback, int lowest,
           int highest) {
  bool ok = false;
  const int value = values.value(key).toInt(&ok);
  return ok && value >= lowest && value <= highest ? value : fallback;
}

// A switch: the file's "true" or "false", else the default.
bool Switch(const QHash<QString, QString>& values, const QString& key, bool fallback) {
  const QString value = values.value(key);
  if (value == QLatin1String("true") || value == QLatin1String("false")) {
    return value == QLatin1String("true");
  }
  return fallback;
}

}  // namespace

ReaderSettings LoadReaderSettings() {
  const ReaderSettings defaults;
  const QHash<QString, QString> file = ReadValues();
  ReaderSettings settings;
  settings.textSpeedMs = Number(file, QStringLiteral("textSpeedMs"), defaults.textSpeedMs, 0, 200);
  settings.autoDelayPercent =
      Number(file, QStringLiteral("autoDelayPercent"), defaults.autoDelayPercent, 25, 400);
  settings.musicVolume = Number(file, QStringLiteral("musicVolume"), defaults.musicVolume, 0, 100);
  settings.soundVolume = Number(file, QStringLiteral("soundVolume"), defaults.soundVolume, 0, 100);
  settings.fullScreen = Switch(file, QStringLiteral("fullScreen"), defaults.fullScreen);
  settings.skipUnread = Switch(file, QStringLiteral("skipUnread"), defaults.skipUnread);
  return settings;
}

bool SaveReaderSettings(const ReaderSettings& settings) {
  if (!MakeReaderFolder().isEmpty()) {
    return false;
  }
  const auto yes = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
  const QString text = QStringLiteral(
                           "[General]\n"
                           "textSpeedMs=%1\n"
                           "autoDelayPercent=%2\n"
                           "musicVolume=%3\n"
                           "soundVolume=%4\n"
                           "fullScreen=%5\n"
                           "skipUnread=%6\n")
                           .arg(settings.textSpeedMs)
                           .arg(settings.autoDelayPercent)
                           .arg(settings.musicVolume)
                           .arg(settings.soundVolume)
                           .arg(yes(settings.fullScreen), yes(settings.skipUnread));
  return WriteWholeFile(SettingsPath(), text.toUtf8().toStdString()).isEmpty();
}

void ApplyReaderSettings(const ReaderSettings& settings) {
  SetStepTextFrameMs(settings.textSpeedMs);
  SetAutoDelayPercent(settings.autoDelayPercent);
  SetMusicVolume(settings.musicVolume);
  SetSoundVolume(settings.soundVolume);
  SetSkipUnread(settings.skipUnread);
}
