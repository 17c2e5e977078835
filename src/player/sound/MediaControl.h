#pragma once

#include <QString>
#include <QStringList>

class MidiSequencer;

// The answer to a media-control command.
struct MediaReply {
  bool ok = false;
  QString text;  // the reply when ok ("playing", ...), else why the command failed
};

// A media-control interface for MIDI music that understands the command strings the player
// sends, blanks around the words allowed:
//   "open PATH alias NAME"            opens a MIDI file under NAME, standing at its start
//   "set NAME time format milliseconds"
//   "play NAME"                       plays on from where the piece stands
//   "status NAME mode"                "playing" while the piece plays and has not ended,
//                                     else "stopped"
//   "stop NAME"                       halts where the piece stands
//   "seek NAME to 0"                  halts and goes back to the start
//   "close NAME"                      halts and closes the device
// One device can be open at a time: an "open" while one is open fails and the music goes on.
// A command to a name that is not open fails and changes nothing.
class MediaControl {
 public:
  MediaReply Send(const QString& command);

 private:
  MediaReply Open(const QString& command);
  MediaReply Command(const QStringList& words);

  QString alias_;                       // the open device's name; empty when none is open
  MidiSequencer* sequencer_ = nullptr;  // what plays the open device's piece
};

// The media-control interface of the process.
MediaControl& Media();
