#pragma once

#include <QString>
#include <optional>

#include "player/reader/ReaderFolder.h"
#include "player/reader/SlotFile.h"

// The reader's save slots: one file each in the novel's own folder for the reader's layer, below
// the folder of save files. The scripts' own save files are not touched. A slot belongs to the
// novel it was saved in: another novel's slot, copied into this novel's folder, is refused.

constexpr int kSlotCount = 60;

// The file of slot n (from 1).
QString SlotPath(int n);

// What slot n holds.
struct SlotContents {
  enum class Kind { Empty, Saved, Damaged, Newer, OtherNovel } kind = Kind::Empty;
  SlotSummary summary;  // when Saved
};
SlotContents ReadSlotContents(int n);

// Writes the snapshot into slot n through a temporary file renamed into place. Returns an empty
// text on success, else why it could not be written; the slot's earlier file then stays.
QString WriteSlot(int n, const PlaySnapshot& snapshot);

// The saved point of slot n; nothing when the slot is empty or cannot be played from, and then
// *why (when given) says so, naming the slot's file.
std::optional<PlaySnapshot> ReadSlot(int n, QString* why = nullptr);
