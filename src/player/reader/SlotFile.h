#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <optional>

#include "player/reader/PlaySnapshot.h"

// The file of one save slot: a mark and a format version, then what the slot page shows (the
// date, the first words of the page, a small picture of the screen) with the name of the novel it
// belongs to, then the saved point itself, compressed. A file that is not whole, or holds a value
// the player never produces, reads as damaged; one of a later version says so.

// What the slot page shows of a slot.
struct SlotSummary {
  QDateTime saved;
  QString words;
  QImage thumbnail;
  QString novel;  // the name of the novel it was saved in; empty in slots of earlier players
};

// Why a slot file cannot be read.
enum class SlotFault {
  Damaged,  // not whole, not a slot, or holding values the player never produces
  Newer,    // written by a later version of the player
};

// The size of the small picture of the screen.
constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;

// The summary of a snapshot taken now: the date, the first words of its page and a small picture
// of its screen.
SlotSummary SummaryOf(const PlaySnapshot& snapshot);

QByteArray EncodeSlot(const SlotSummary& summary, const PlaySnapshot& snapshot);

// The summary alone, read from the start of the open file without reading the saved point behind
// it; nothing when the file cannot be read, and then *fault (when given) says why.
std::optional<SlotSummary> DecodeSlotSummary(QIODevice& file, SlotFault* fault = nullptr);

// The saved point; nothing when the file cannot be read, and then *fault (when given) says why.
std::optional<PlaySnapshot> DecodeSlot(const QByteArray& bytes, SlotFault* fault = nullptr);

// Whether play can go on from the snapshot in the script it holds: it stands at the wait of the
// line after CurrentLine, and that line is one that waits so (a text line for a text wait,
// <SelectEX for an in-window choice, ...), with the choice it waits at open.
bool WaitFitsItsLine(const PlaySnapshot& snapshot);
