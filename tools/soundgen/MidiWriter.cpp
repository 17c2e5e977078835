/*
 * Serializes standard MIDI tracks and files. Each MidiTrack method encodes one message into raw
 * bytes and queues it through Add with a tick and an order key. Chunk sorts a copy of the queue,
 * writes each delta time as a variable-length quantity, drops repeated channel status bytes, and
 * closes with an end-of-track event. MidiFile puts the MThd header in front of the given chunks;
 * ForeignChunk gives other chunks the same id and big-endian length layout.
 */
#include "soundgen/MidiWriter.h"

#include <algorithm>

namespace {

// Seven bits per byte, most significant first, with the high bit set on every byte but the last:
// 480 gives 0x83 0x60 and 0 gives one zero byte. A 32-bit value needs at most five groups.
void PutVariableLength(std::string& out, uint32_t value) {
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) {
    out.push_back(static_cast<char>(groups[--count] | 0x80));
  }
  out.push_back(static_cast<char>(groups[0]));
}

// Writes the most significant byte first; bits above the given width are dropped.
void PutBigEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

}  // namespace

void MidiTrack::Add(uint32_t tick, std::vector<uint8_t> bytes, bool first) {
  // Events marked first get order 0 and all others 1, 2, 3 and so on, so a note-off sorts ahead of
  // anything else queued at its tick, such as a note starting there.
  events_.push_back({tick, first ? 0 : ++added_, std::move(bytes)});
}

void MidiTrack::Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> bytes = {0xFF, type};
  std::string length;
  PutVariableLength(length, static_cast<uint32_t>(data.size()));
  bytes.insert(bytes.end(), length.begin(), length.end());
  bytes.insert(bytes.end(), data.begin(), data.end());
  Add(tick, std::move(bytes));
}

void MidiTrack::Name(const std::string& name) {
  Meta(0, 0x03, Bytes(name));
}

void MidiTrack::Text(uint32_t tick, const std::string& text) {
  Meta(tick, 0x01, Bytes(text));
}

void MidiTrack::Tempo(uint32_t tick, uint32_t microsecondsPerQuarter) {
  // Three bytes big-endian: 500000 gives 07 A1 20.
  Meta(tick, 0x51,
       {static_cast<uint8_t>(microsecondsPerQuarter >> 16),
        static_cast<uint8_t>(microsecondsPerQuarter >> 8),
        static_cast<uint8_t>(microsecondsPerQuarter)});
}

void MidiTrack::TimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower) {
  // The power of two sets the denominator (2 is a quarter), with 24 clocks per click and 8
  // thirty-seconds per quarter.
  Meta(tick, 0x58, {numerator, denominatorPower, 24, 8});
}

void MidiTrack::KeySignature(uint32_t tick, int8_t sharps, bool minor) {
  // A negative count means flats, stored as a two's-complement byte.
  Meta(tick, 0x59, {static_cast<uint8_t>(sharps), static_cast<uint8_t>(minor ? 1 : 0)});
}

void MidiTrack::SysEx(uint32_t tick, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> bytes = {0xF0};
  std::string length;
  PutVariableLength(length, static_cast<uint32_t>(body.size()));
  bytes.insert(bytes.end(), length.begin(), length.end());
  bytes.insert(bytes.end(), body.begin(), body.end());
  Add(tick, std::move(bytes));
}

void MidiTrack::Program(uint32_t tick, uint8_t channel, uint8_t program) {
  Add(tick, {static_cast<uint8_t>(0xC0 | channel), program});
}

void MidiTrack::Control(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value) {
  Add(tick, {static_cast<uint8_t>(0xB0 | channel), controller, value});
}

void MidiTrack::PitchBend(uint32_t tick, uint8_t channel, uint16_t value) {
  // The low 7 bits go first and then the next 7, so 8192 gives 00 40.
  Add(tick, {static_cast<uint8_t>(0xE0 | channel), static_cast<uint8_t>(value & 0x7F),
             static_cast<uint8_t>(value >> 7)});
}

void MidiTrack::Note(uint32_t tick, uint8_t channel, uint8_t key, uint8_t velocity,
                     uint32_t length) {
  Add(tick, {static_cast<uint8_t>(0x90 | channel), key, velocity});
  if (noteOffAsNoteOn_) {
    // A note-on of velocity 0 shares status 0x9n with the note-ons, so running status continues
    // through it.
    Add(tick + length, {static_cast<uint8_t>(0x90 | channel), key, 0}, true);
  } else {
    Add(tick + length, {static_cast<uint8_t>(0x80 | channel), key, 64}, true);
  }
}

std::string MidiTrack::Chunk(uint32_t endTick) const {
  // The copy keeps Chunk const, so calling it again gives the same bytes.
  std::vector<Event> events = events_;
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string body;
  uint32_t now = 0;
  uint8_t runningStatus = 0;
  for (const Event& event : events) {
    PutVariableLength(body, event.tick - now);
    now = event.tick;
    const uint8_t status = event.bytes[0];
    size_t from = 0;
    // Statuses below F0 are channel messages, whose status byte is left out when it matches the
    // previous one.
    if (status < 0xF0) {
      from = status == runningStatus ? 1 : 0;
      runningStatus = status;
    } else if (!statusThroughMeta_) {
      // The next channel message then writes its status byte again.
      runningStatus = 0;  // meta events and system exclusive end running status
    }
    body.append(event.bytes.begin() + static_cast<std::ptrdiff_t>(from), event.bytes.end());
  }
  // endTick must not be before the last event's tick, because the unsigned difference is written
  // as the delta.
  PutVariableLength(body, endTick - now);
  // The length is given because the literal holds a NUL byte.
  body.append("\xFF\x2F\x00", 3);

  std::string chunk = "MTrk";
  // The length covers only the body, not the 8 bytes of id and length.
  PutBigEndian(chunk, static_cast<uint32_t>(body.size()), 4);
  return chunk + body;
}

std::string MidiFile(int format, int division, const std::vector<std::string>& trackChunks) {
  std::string file = "MThd";
  PutBigEndian(file, 6, 4);
  PutBigEndian(file, static_cast<uint32_t>(format), 2);
  // Only chunks starting with MTrk are counted, so foreign chunks in the list leave the track
  // count as it is.
  const auto tracks =
      std::count_if(trackChunks.begin(), trackChunks.end(),
                    [](const std::string& chunk) { return chunk.starts_with("MTrk"); });
  PutBigEndian(file, static_cast<uint32_t>(tracks), 2);
  PutBigEndian(file, static_cast<uint32_t>(division), 2);
  for (const std::string& chunk : trackChunks) {
    file += chunk;
  }
  return file;
}

std::string ForeignChunk(const std::string& id, const std::string& body) {
  std::string chunk = id;
  PutBigEndian(chunk, static_cast<uint32_t>(body.size()), 4);
  return chunk + body;
}
