#include "player/sound/MidiFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "player/sound/Chunks.h"

namespace {

void PutVariableLength(std::string& out, uint32_t value) {
  char groups[4];
  int count = 0;
  do {
    groups[count++] = static_cast<char>(value & 0x7F);
    value >>= 7;
  } while (value != 0 && count < 4);
  while (count > 1) {
    out.push_back(static_cast<char>(groups[--count] | 0x80));
  }
  out.push_back(groups[0]);
}

struct Event {
  uint64_t tick;
  std::string bytes;  // the event with its status byte, without its delta time
};

// Reads one track's events, each at its absolute tick, and returns the tick where the track
// ends: at its end-of-track event, else after its last event that could be read.
class TrackReader {
 public:
  explicit TrackReader(std::string_view track) : track_(track) {}

  uint64_t Read(std::vector<Event>& events) {
    uint64_t tick = 0;
    uint8_t running = 0;
    uint32_t delta = 0;
    while (VariableLength(delta)) {
      tick += delta;
      if (at_ >= track_.size()) {
        break;
      }
      uint8_t status = Byte(at_);
      if (status >= 0x80) {
        ++at_;
      } else if (running != 0) {
        status = running;
      } else {
        break;  // a data byte with no status to continue
      }
      std::string event(1, static_cast<char>(status));
      if (status < 0xF0) {
        running = status;
        const size_t dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2;  // program change, pressure
        if (!DataBytes(dataBytes, event)) {
          break;
        }
      } else if (status == 0xFF) {
        if (at_ >= track_.size()) {
          break;
        }
        const uint8_t type = Byte(at_++);
        if (type == 0x2F) {
          return tick;
        }
        event.push_back(static_cast<char>(type));
        if (!Block(event)) {
          break;
        }
      } else if (status == 0xF0 || status == 0xF7) {
        if (!Block(event)) {
          break;
        }
      } else {
        break;  // system common and real-time messages have no place in a file
      }
      events.push_back({tick, std::move(event)});
    }
    return tick;
  }

 private:
  uint8_t Byte(size_t at) const { return static_cast<uint8_t>(track_[at]); }

  // A number of at most four bytes of seven bits, the highest bit set in all but the last.
  bool VariableLength(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4 && at_ < track_.size(); ++i) {
      const uint8_t byte = Byte(at_++);
      value = (value << 7) | (byte & 0x7F);
      if ((byte & 0x80) == 0) {
        return true;
      }
    }
    return false;
  }

  // The data bytes of a channel message, each below 0x80.
  bool DataBytes(size_t count, std::string& event) {
    if (at_ + count > track_.size()) {
      return false;
    }
    for (size_t i = 0; i < count; ++i) {
      if (Byte(at_ + i) >= 0x80) {
        return false;
      }
    }
    event.append(track_.substr(at_, count));
    at_ += count;
    return true;
  }

  // A length and that many bytes, as meta and system exclusive events carry them.
  bool Block(std::string& event) {
    uint32_t length = 0;
    if (!VariableLength(length) || length > track_.size() - at_) {
      return false;
    }
    PutVariableLength(event, length);
    event.append(track_.substr(at_, length));
    at_ += length;
    return true;
  }

  std::string_view track_;
  size_t at_ = 0;
};

// The standard MIDI file that a RIFF "RMID" file carries in its "data" chunk; other bytes as
// they are.
std::string_view UnwrapRiff(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "RMID") {
    return bytes;
  }
  for (const Chunk& chunk : RiffChunks(bytes, 12)) {
    if (chunk.id == "data") {
      return chunk.body;
    }
  }
  return {};
}

std::optional<std::string> Refuse(std::string* problem, const char* why) {
  if (problem != nullptr) {
    *problem = why;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> NormaliseMidiFile(std::string_view bytes, std::string* problem) {
  bytes = UnwrapRiff(bytes);
  if (bytes.size() < 8 || bytes.substr(0, 4) != "MThd") {
    return Refuse(problem, "標準 MIDI ファイルではありません");
  }
  const uint64_t headerLength = BigEndian(bytes, 4, 4);
  if (headerLength < 6 || 8 + headerLength > bytes.size()) {
    return Refuse(problem, "MIDI ヘッダが途中で切れています");
  }
  const uint32_t format = BigEndian(bytes, 8, 2);
  const uint32_t division = BigEndian(bytes, 12, 2);
  if (format > 2) {
    return Refuse(problem, "未知の MIDI ファイル形式です");
  }
  if (division == 0) {
    return Refuse(problem, "時間単位が 0 です");
  }

  std::vector<Event> events;
  uint64_t end = 0;
  int tracks = 0;
  for (const Chunk& chunk : MidiChunks(bytes, 8 + headerLength)) {
    if (chunk.id == "MTrk") {
      // A last track that claims more bytes than the file holds is read to the file's end.
      end = std::max(end, TrackReader(chunk.body).Read(events));
      ++tracks;
    }
  }
  if (tracks == 0) {
    return Refuse(problem, "MIDI トラックがありません");
  }
  // The tracks were read one after another, so a stable sort keeps them in file order within
  // one tick, as FluidSynth's player would play them.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.tick < b.tick; });

  // Merging only shortens the gaps between events, so every delta fits the four bytes that it
  // had in its own track.
  std::string track;
  uint64_t tick = 0;
  for (const Event& event : events) {
    PutVariableLength(track, static_cast<uint32_t>(event.tick - tick));
    track += event.bytes;
    tick = event.tick;
  }
  PutVariableLength(track, static_cast<uint32_t>(end - tick));
  track.append("\xFF\x2F\x00", 3);

  std::string file("MThd\0\0\0\x06\0\0\0\x01", 12);
  file.push_back(static_cast<char>(division >> 8));
  file.push_back(static_cast<char>(division & 0xFF));
  file += "MTrk";
  for (int shift = 24; shift >= 0; shift -= 8) {
    file.push_back(static_cast<char>((track.size() >> shift) & 0xFF));
  }
  file += track;
  return file;
}
