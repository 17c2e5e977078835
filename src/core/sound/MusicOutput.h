#pragma once

#include <functional>
#include <string>
#include <string_view>

// The music channel a platform gives the engine: one piece of background music at a time, read
// from a file and played the platform's way (the desktop synthesises MIDI). Every call comes from
// the engine's thread; a call about the open piece while none is open does nothing.
class MusicOutput {
 public:
  // What opening a piece came to.
  struct Opened {
    bool ok = false;
    std::u16string reason;  // why the piece was not opened; empty when it was
  };

  virtual ~MusicOutput() = default;

  // Opens the music file at path, standing at its start, stopped. While a piece is open the open
  // fails and that piece goes on as it was. A file that cannot be played fails the open; the
  // platform tells the reader (or its log) about it once, in its own way.
  virtual Opened Open(std::u16string_view path) = 0;
  // Plays on from where the open piece stands; at its end this starts nothing.
  virtual void Play() = 0;
  // Halts where the open piece stands and silences it.
  virtual void Stop() = 0;
  // Halts and goes back to the start of the open piece.
  virtual void Rewind() = 0;
  // Halts and closes the open piece; then another can be opened.
  virtual void Close() = 0;
  // Whether a piece is open.
  virtual bool IsOpen() const = 0;
  // Whether the open piece plays and has not reached its end.
  virtual bool IsPlaying() const = 0;
  // Sets what the platform calls when the open piece has played to its end: on the engine's
  // thread, while it handles its events, once for every time the piece reaches its end. A piece
  // that is closed, rewound or stopped before the notice would arrive gives none.
  virtual void OnEnd(std::function<void()> ended) = 0;
};
