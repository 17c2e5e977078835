/*
 * Builds a form of four labelled sliders and two check boxes filled from the given ReaderSettings,
 * and reads the controls back through Chosen. AddSlider reaches the form through layout(), so the
 * form layout must be set on the dialog before the first slider is added. OK and Cancel only close
 * the dialog with accept or reject; Chosen reads whatever the controls hold when it is called.
 */
#include "player/reader/SettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "player/reader/PageRoom.h"

SettingsDialog::SettingsDialog(QWidget* parent, const ReaderSettings& settings) : QDialog(parent) {
  setWindowTitle(QStringLiteral("設定"));
  setObjectName(QStringLiteral("Settings"));
  // Built with the dialog as parent, this becomes the dialog's layout, which AddSlider later finds
  // through layout().
  auto* form = new QFormLayout(this);
  textSpeed_ = AddSlider(QStringLiteral("文字の速さ（1 文字ごとの間）"), "TextSpeed", 0, 200,
                         settings.textSpeedMs, QStringLiteral("ミリ秒"));
  autoDelay_ = AddSlider(QStringLiteral("オートの待ち時間"), "AutoDelay", 25, 400,
                         settings.autoDelayPercent, QStringLiteral("%"));
  musicVolume_ = AddSlider(QStringLiteral("音楽の音量"), "MusicVolume", 0, 100,
                           settings.musicVolume, QStringLiteral("%"));
  soundVolume_ = AddSlider(QStringLiteral("効果音の音量"), "SoundVolume", 0, 100,
                           settings.soundVolume, QStringLiteral("%"));
  fullScreen_ = new QCheckBox(QStringLiteral("全画面表示"), this);
  fullScreen_->setObjectName(QStringLiteral("FullScreen"));
  fullScreen_->setChecked(settings.fullScreen);
  form->addRow(fullScreen_);
  skipUnread_ = new QCheckBox(QStringLiteral("未読の文もスキップする"), this);
  skipUnread_->setObjectName(QStringLiteral("SkipUnread"));
  skipUnread_->setChecked(settings.skipUnread);
  form->addRow(skipUnread_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  // Where the screen has no room for the labels beside the controls, each stands above its own.
  if (sizeHint().width() > PageRoom(parent).width()) {
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
  }
}

// Adds one form row: the label, then the slider beside a text of its value and unit, so a value of
// 50 with the unit "%" shows "50 %".
QSlider* SettingsDialog::AddSlider(const QString& label, const char* name, int lowest, int highest,
                                   int value, const QString& unit) {
  auto* row = new QHBoxLayout;
  auto* slider = new QSlider(Qt::Horizontal, this);
  slider->setObjectName(QLatin1String(name));
  slider->setRange(lowest, highest);
  slider->setMinimumWidth(220);
  auto* shown = new QLabel(this);
  shown->setMinimumWidth(70);
  // The text is also set by hand below because setValue emits nothing when the value does not
  // change: after setRange(25, 400) the slider already holds 25, so a saved delay of 25 would
  // otherwise leave the text blank.
  connect(slider, &QSlider::valueChanged, shown,
          [shown, unit](int v) { shown->setText(QString::number(v) + u' ' + unit); });
  slider->setValue(value);
  shown->setText(QString::number(value) + u' ' + unit);
  row->addWidget(slider);
  row->addWidget(shown);
  // The cast holds because the constructor set a QFormLayout as this dialog's layout.
  static_cast<QFormLayout*>(layout())->addRow(label, row);
  return slider;
}

// Starts from a default-constructed ReaderSettings, so any field not assigned here keeps its
// default rather than the value the dialog was opened with.
ReaderSettings SettingsDialog::Chosen() const {
  ReaderSettings settings;
  settings.textSpeedMs = textSpeed_->value();
  settings.autoDelayPercent = autoDelay_->value();
  settings.musicVolume = musicVolume_->value();
  settings.soundVolume = soundVolume_->value();
  settings.fullScreen = fullScreen_->isChecked();
  settings.skipUnread = skipUnread_->isChecked();
  return settings;
}
