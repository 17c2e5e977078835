/*
 * Parses media-control command strings. An "open" command goes whole to Open, which sets alias_
 * and sequencer_ together only after every check passes. Any other command must name that alias
 * before Command runs it on the sequencer. "close" clears both fields, so a new "open" can
 * succeed.
 */
#include "player/sound/MediaControl.h"

#include <QRegularExpression>

#include "common/Files.h"
#include "player/sound/MidiFile.h"
#include "player/sound/MidiSequencer.h"
#include "player/sound/SoundProblems.h"

namespace {

MediaReply Done(const QString& reply = QString()) {
  return {true, reply};
}
MediaReply Failed(const QString& why) {
  return {false, why};
}

// Case-insensitive, so "PLAY" and "Play" both match "play".
bool IsWord(const QString& word, QLatin1String expected) {
  return word.compare(expected, Qt::CaseInsensitive) == 0;
}

// A music file that cannot be played says so once, on standard error; play goes on silently.
MediaReply Unplayable(const QString& path, const QString& why) {
  ReportSoundProblem(QStringLiteral("音楽ファイル「%1」を再生できません（%2）。").arg(path, why));
  return Failed(QStringLiteral("%1: %2").arg(path, why));
}

}  // namespace

MediaReply MediaControl::Send(const QString& command) {
  // Splitting on runs of blanks, with empty parts skipped, turns "  play  bgm " into ["play",
  // "bgm"].
  const QStringList words =
      command.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (words.isEmpty()) {
    return Failed(QStringLiteral("empty command"));
  }
  if (IsWord(words[0], QLatin1String("open"))) {
    // The raw string goes on, not the words, because a path with blanks would be torn apart by the
    // split.
    return Open(command);
  }
  if (words.size() < 2) {
    return Failed(QStringLiteral("no device named"));
  }
  // An empty alias_ means nothing is open. This check is also what ensures sequencer_ is non-null
  // inside Command.
  if (alias_.isEmpty() || words[1].compare(alias_, Qt::CaseInsensitive) != 0) {
    return Failed(QStringLiteral("device %1 is not open").arg(words[1]));
  }
  return Command(words);
}

MediaReply MediaControl::Open(const QString& command) {
  // The path lies between "open" and the last "alias"; it may hold blanks, or be quoted.
  static const QRegularExpression form(QStringLiteral("^\\s*open\\s+(.+?)\\s+alias\\s+(\\S+)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
  // The lazy path with the alias at the end makes the last "alias" count: "open a alias b.mid
  // alias bgm" gives path "a alias b.mid" and alias "bgm".
  const QRegularExpressionMatch match = form.match(command);
  if (!match.hasMatch()) {
    return Failed(QStringLiteral("expected: open PATH alias NAME"));
  }
  QString path = match.captured(1);
  if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"')) {
    path = path.mid(1, path.size() - 2);
  }
  const QString alias = match.captured(2);
  // Checked before reading the file, so a second open leaves the playing piece untouched.
  if (!alias_.isEmpty()) {
    return Failed(alias.compare(alias_, Qt::CaseInsensitive) == 0
                      ? QStringLiteral("alias %1 is already in use").arg(alias)
                      : QStringLiteral("the MIDI device is in use by %1").arg(alias_));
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
  // When Get returns nullptr, no further report is made here.
  MidiSequencer* sequencer = MidiSequencer::Get();
  if (sequencer == nullptr) {
    return Failed(QStringLiteral("no music output"));
  }
  // Load halts any earlier piece and stands the new one at its start, stopped.
  sequencer->Load(*piece);
  alias_ = alias;
  sequencer_ = sequencer;
  return Done();
}

MediaReply MediaControl::Command(const QStringList& words) {
  const QString& verb = words[0];
  // The words after the verb and the alias.
  const QStringList rest = words.mid(2);
  // True only for exactly these words, each compared case-insensitively.
  const auto restIs = [&rest](std::initializer_list<QLatin1String> expected) {
    if (rest.size() != static_cast<qsizetype>(expected.size())) {
      return false;
    }
    qsizetype i = 0;
    for (const QLatin1String word : expected) {
      if (!IsWord(rest[i++], word)) {
        return false;
      }
    }
    return true;
  };
  if (IsWord(verb, QLatin1String("play")) && rest.isEmpty()) {
    sequencer_->Play();
    return Done();
  }
  if (IsWord(verb, QLatin1String("stop")) && rest.isEmpty()) {
    sequencer_->Stop();
    return Done();
  }
  if (IsWord(verb, QLatin1String("close")) && rest.isEmpty()) {
    sequencer_->Unload();
    alias_.clear();
    sequencer_ = nullptr;
    return Done();
  }
  if (IsWord(verb, QLatin1String("seek")) &&
      (restIs({QLatin1String("to"), QLatin1String("0")}) ||
       restIs({QLatin1String("to"), QLatin1String("start")}))) {
    // Rewind also halts, so a playing piece stops at its start.
    sequencer_->Rewind();
    return Done();
  }
  if (IsWord(verb, QLatin1String("status")) && restIs({QLatin1String("mode")})) {
    return Done(sequencer_->Playing() ? QStringLiteral("playing") : QStringLiteral("stopped"));
  }
  if (IsWord(verb, QLatin1String("set")) &&
      (restIs({QLatin1String("time"), QLatin1String("format"), QLatin1String("milliseconds")}) ||
       restIs({QLatin1String("time"), QLatin1String("format"), QLatin1String("ms")}))) {
    // Milliseconds is the only time format accepted, and it changes nothing here.
    return Done();
  }
  // A known verb with extra words, such as "play bgm now", also ends here.
  return Failed(QStringLiteral("unsupported command: %1").arg(words.join(u' ')));
}

MediaControl& Media() {
  // Made on the first call and kept for the rest of the process.
  static MediaControl control;
  return control;
}
