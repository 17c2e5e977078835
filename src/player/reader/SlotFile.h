#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <optional>

#include "player/reader/PlaySnapshot.h"

// The file of one save slot: a mark and a format version, then what the slot page shows (the
// date, the first words of the page, a small picture of the screen), then the saved point itself,
// compressed. A file that is not whole or not of this version reads as damaged.

// What the slot page shows of a slot.
struct SlotSummary {
  QDateTime saved;
  QString words;
  QImage thumbnail;
};

// The size of the small picture of the screen.
constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;

// The summary of a snapshot taken now: the date, the first words of its page and a small picture
// of its screen.
SlotSummary SummaryOf(const PlaySnapshot& snapshot);

QByteArray EncodeSlot(const SlotSummary& summary, const PlaySnapshot& snapshot);

// The summary alone, read from the start of the open file without reading the saved point behind
// it; nothing when the file is damaged.
std::optional<SlotSummary> DecodeSlotSummary(QIODevice& file);

// The saved point; nothing when the file is damaged.
std::optional<PlaySnapshot> DecodeSlot(const QByteArray& bytes);
