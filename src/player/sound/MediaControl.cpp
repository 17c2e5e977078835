#include "player/sound/MediaControl.h"

#include <QRegularExpression>

#include "common/Files.h"
#include "player/sound/MidiSequencer.h"

namespace {

MediaReply Done(const QString& reply = QString()) {
  return {true, reply};
}
MediaReply Failed(const QString& why) {
  return {false, why};
}

bool IsWord(const QString& word, QLatin1String expected) {
  return word.compare(expected, Qt::CaseInsensitive) == 0;
}

// Whether the bytes start like a standard MIDI file: the header chunk, its length of at least 6
// and a format of 0, 1 or 2.
bool IsMidiFile(const std::string& bytes) {
  if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) {
    return false;
  }
  const auto byte = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const uint32_t length = (byte(4) << 24) | (byte(5) << 16) | (byte(6) << 8) | byte(7);
  const unsigned format = (byte(8) << 8) | byte(9);
  return length >= 6 && format <= 2;
}

}  // namespace

MediaReply MediaControl::Send(const QString& command) {
  const QStringList words =
      command.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (words.isEmpty()) {
    return Failed(QStringLiteral("empty command"));
  }
  if (IsWord(words[0], QLatin1String("open"))) {
    return Open(command);
  }
  if (words.size() < 2) {
    return Failed(QStringLiteral("no device named"));
  }
  if (alias_.isEmpty() || words[1].compare(alias_, Qt::CaseInsensitive) != 0) {
    return Failed(QStringLiteral("device %1 is not open").arg(words[1]));
  }
  return Command(words);
}

MediaReply MediaControl::Open(const QString& command) {
  // The path lies between "open" and the last "alias"; it may hold blanks, or be quoted.
  static const QRegularExpression form(QStringLiteral("^\\s*open\\s+(.+?)\\s+alias\\s+(\\S+)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = form.match(command);
  if (!match.hasMatch()) {
    return Failed(QStringLiteral("expected: open PATH alias NAME"));
  }
  QString path = match.captured(1);
  if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"')) {
    path = path.mid(1, path.size() - 2);
  }
  const QString alias = match.captured(2);
  if (!alias_.isEmpty()) {
    return Failed(alias.compare(alias_, Qt::CaseInsensitive) == 0
                      ? QStringLiteral("alias %1 is already in use").arg(alias)
                      : QStringLiteral("the MIDI device is in use by %1").arg(alias_));
  }
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    return Failed(QStringLiteral("cannot read %1").arg(path));
  }
  if (!IsMidiFile(*bytes)) {
    return Failed(QStringLiteral("%1 is no MIDI file").arg(path));
  }
  MidiSequencer* sequencer = MidiSequencer::Get();
  if (sequencer == nullptr) {
    return Failed(QStringLiteral("no music output"));
  }
  sequencer->Load(*bytes);
  alias_ = alias;
  return Done();
}

MediaReply MediaControl::Command(const QStringList& words) {
  MidiSequencer* sequencer = MidiSequencer::Get();
  const QString& verb = words[0];
  const QStringList rest = words.mid(2);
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
    sequencer->Play();
    return Done();
  }
  if (IsWord(verb, QLatin1String("stop")) && rest.isEmpty()) {
    sequencer->Stop();
    return Done();
  }
  if (IsWord(verb, QLatin1String("close")) && rest.isEmpty()) {
    sequencer->Unload();
    alias_.clear();
    return Done();
  }
  if (IsWord(verb, QLatin1String("seek")) &&
      (restIs({QLatin1String("to"), QLatin1String("0")}) ||
       restIs({QLatin1String("to"), QLatin1String("start")}))) {
    sequencer->Rewind();
    return Done();
  }
  if (IsWord(verb, QLatin1String("status")) && restIs({QLatin1String("mode")})) {
    return Done(sequencer->Playing() ? QStringLiteral("playing") : QStringLiteral("stopped"));
  }
  if (IsWord(verb, QLatin1String("set")) &&
      (restIs({QLatin1String("time"), QLatin1String("format"), QLatin1String("milliseconds")}) ||
       restIs({QLatin1String("time"), QLatin1String("format"), QLatin1String("ms")}))) {
    return Done();
  }
  return Failed(QStringLiteral("unsupported command: %1").arg(words.join(u' ')));
}

MediaControl& Media() {
  static MediaControl control;
  return control;
}
