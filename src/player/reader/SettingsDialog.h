#pragma once

#include <QDialog>

#include "player/reader/ReaderSettings.h"

class QCheckBox;
class QLabel;
class QSlider;

// The reader's settings (設定): text speed, auto's delay, music and sound volume, full screen
// and whether skip runs through unread text too. OK keeps them for the novel and makes play
// follow them. On a narrow screen the labels stand above their controls.
class SettingsDialog : public QDialog {
 public:
  SettingsDialog(QWidget* parent, const ReaderSettings& settings);

  ReaderSettings Chosen() const;

 private:
  QSlider* AddSlider(const QString& label, const char* name, int lowest, int highest, int value,
                     const QString& unit);

  QSlider* textSpeed_;
  QSlider* autoDelay_;
  QSlider* musicVolume_;
  QSlider* soundVolume_;
  QCheckBox* fullScreen_;
  QCheckBox* skipUnread_;
};
