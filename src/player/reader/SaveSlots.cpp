#include "player/reader/SaveSlots.h"

#include <QFile>

#include "common/Files.h"

namespace {

// Saved points are read whole; a file larger than this is no slot of ours.
constexpr qint64 kLargestSlotFile = 512LL * 1024 * 1024;

// Why slot n of the kind cannot be loaded, naming its file.
QString Refusal(int n, SlotContents::Kind kind) {
  QString reason;
  switch (kind) {
    case SlotContents::Kind::Newer:
      reason = QStringLiteral("このプレイヤーより新しい版で作られたため");
      break;
    case SlotContents::Kind::OtherNovel:
      reason = QStringLiteral("別のノベルのものなので");
      break;
    default:
      reason = QStringLiteral("壊れているため");
      break;
  }
  return QStringLiteral("スロット %1 のセーブデータは%2読み込めません。\n%3")
      .arg(n)
      .arg(reason, SlotPath(n));
}

SlotContents::Kind KindOf(SlotFault fault) {
  return fault == SlotFault::Newer ? SlotContents::Kind::Newer : SlotContents::Kind::Damaged;
}

// Whether a slot saved in the named novel belongs to this one. Slots of earlier players name
// none; they lie in the folder of their novel.
bool OfThisNovel(const QString& novel) {
  return novel.isEmpty() || novel == NovelName();
}

}  // namespace

QString SlotPath(int n) {
  return ReaderFolder() + QStringLiteral("/slot%1.zsv").arg(n, 2, 10, QLatin1Char('0'));
}

SlotContents ReadSlotContents(int n) {
  const QString path = SlotPath(n);
  if (!QFile::exists(path)) {
    return {};
  }
  QFile file;
  SlotFault fault = SlotFault::Damaged;
  RegularFileReader reader;
  const std::optional<SlotSummary> summary =
      reader.Open(path).isEmpty() && reader.HandTo(file).isEmpty() ? DecodeSlotSummary(file, &fault)
                                                                   : std::nullopt;
  if (!summary) {
    return {KindOf(fault), {}};
  }
  if (!OfThisNovel(summary->novel)) {
    return {SlotContents::Kind::OtherNovel, {}};
  }
  return {SlotContents::Kind::Saved, *summary};
}

QString WriteSlot(int n, const PlaySnapshot& snapshot) {
  if (const QString why = MakeReaderFolder(); !why.isEmpty()) {
    return why;
  }
  const QByteArray bytes = EncodeSlot(SummaryOf(snapshot), snapshot);
  return WriteWholeFile(SlotPath(n), bytes.toStdString());
}

std::optional<PlaySnapshot> ReadSlot(int n, QString* why) {
  const QString path = SlotPath(n);
  QByteArray bytes;
  SlotFault fault = SlotFault::Damaged;
  std::optional<PlaySnapshot> snapshot;
  if (QFile::exists(path) && QFile(path).size() <= kLargestSlotFile &&
      ReadWholeFile(path, bytes).isEmpty()) {
    snapshot = DecodeSlot(bytes, &fault);
  }
  SlotContents::Kind refused = KindOf(fault);
  if (snapshot && !OfThisNovel(snapshot->novel)) {
    refused = SlotContents::Kind::OtherNovel;
    snapshot.reset();
  } else if (snapshot && !WaitFitsItsLine(*snapshot)) {
    snapshot.reset();
  }
  if (!snapshot && why != nullptr) {
    *why = Refusal(n, refused);
  }
  return snapshot;
}
