#pragma once

#include <QString>
#include <optional>

#include "player/reader/SlotFile.h"

// The reader's save slots: one file each in the novel's own folder for the reader's layer, below
// the folder of save files. The scripts' own save files are not touched.

constexpr int kSlotCount = 60;

// The novel's folder for the reader's files (slots, settings, the lines read); whoever writes
// there creates it. A bound novel is known by its program file, loose files by their folder.
QString ReaderFolder();

// The file of slot n (from 1).
QString SlotPath(int n);

// What slot n holds.
struct SlotContents {
  enum class Kind { Empty, Saved, Damaged } kind = Kind::Empty;
  SlotSummary summary;  // when Saved
};
SlotContents ReadSlotContents(int n);

// Writes the snapshot into slot n through a temporary file renamed into place. Returns an empty
// text on success, else why it could not be written; the slot's earlier file then stays.
QString WriteSlot(int n, const PlaySnapshot& snapshot);

// The saved point of slot n; nothing when the slot is empty or damaged.
std::optional<PlaySnapshot> ReadSlot(int n);
