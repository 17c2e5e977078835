#include "player/sound/MidiMusic.h"

#include <QCoreApplication>
#include <QString>
#include <utility>

#include "common/Files.h"
#include "player/sound/MidiFile.h"
#include "player/sound/MidiSequencer.h"
#include "player/sound/SoundProblems.h"

namespace {

MusicOutput::Opened Failed(const QString& why) {
  return {false, why.toStdU16String()};
}

// A music file that cannot be played says so once, on standard error; play goes on silently.
MusicOutput::Opened Unplayable(const QString& path, const QString& why) {
  ReportSoundProblem(QStringLiteral("音楽ファイル「%1」を再生できません（%2）。").arg(path, why));
  return Failed(QStringLiteral("%1: %2").arg(path, why));
}

}  // namespace

MusicOutput::Opened MidiMusic::Open(std::u16string_view path16) {
  const QString path = QString::fromStdU16String(std::u16string(path16));
  if (sequencer_ != nullptr) {
    return Failed(QStringLiteral("another piece is open"));
  }
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    return Unplayable(path, QStringLiteral("読み込めません"));
  }
  std::string problem;
  const std::optional<std::string> piece = NormaliseMidiFile(*bytes, &problem);
  if (!piece) {
    return Unplayable(path, QString::fromUtf8(problem));
  }
  MidiSequencer* sequencer = MidiSequencer::Get();
  if (sequencer == nullptr) {
    return Failed(QStringLiteral("no music output"));
  }
  sequencer->Load(*piece);
  // The audio thread only posts the notice; the window's thread decides whether it still holds.
  // Past the application's end there is nobody to tell.
  sequencer->OnEnd([this] {
    if (QCoreApplication* application = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(
          application, [this] { TellEnd(); }, Qt::QueuedConnection);
    }
  });
  sequencer_ = sequencer;
  return {true, {}};
}

void MidiMusic::Play() {
  if (sequencer_ != nullptr) {
    sequencer_->Play();
  }
}

void MidiMusic::Stop() {
  if (sequencer_ != nullptr) {
    sequencer_->Stop();
  }
}

void MidiMusic::Rewind() {
  if (sequencer_ != nullptr) {
    sequencer_->Rewind();
  }
}

void MidiMusic::Close() {
  if (sequencer_ != nullptr) {
    sequencer_->Unload();
    sequencer_ = nullptr;
  }
}

bool MidiMusic::IsOpen() const {
  return sequencer_ != nullptr;
}

bool MidiMusic::IsPlaying() const {
  return sequencer_ != nullptr && sequencer_->Playing();
}

void MidiMusic::OnEnd(std::function<void()> ended) {
  ended_ = std::move(ended);
}

void MidiMusic::TellEnd() {
  // A piece closed, rewound, stopped or replaced since the audio thread saw the end is not at
  // its end now.
  if (sequencer_ != nullptr && sequencer_->Ended() && ended_) {
    ended_();
  }
}

MusicOutput& DesktopMusic() {
  // Lives as long as the process, as the sequencer whose end notices name it does.
  static MidiMusic* const music = new MidiMusic;
  return *music;
}
