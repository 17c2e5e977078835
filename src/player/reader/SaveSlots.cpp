#include "player/reader/SaveSlots.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/Files.h"
#include "common/Paths.h"
#include "platform/Folders.h"
#include "player/engine/PlayerState.h"

namespace {

// Saved points are read whole; a file larger than this is no slot of ours.
constexpr qint64 kLargestSlotFile = 512LL * 1024 * 1024;

std::optional<QByteArray> ReadSlotBytes(int n) {
  const QFileInfo info(SlotPath(n));
  if (!info.exists() || info.size() > kLargestSlotFile) {
    return std::nullopt;
  }
  QByteArray bytes;
  if (!ReadWholeFile(info.filePath(), bytes).isEmpty()) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

QString ReaderFolder() {
  const QString novel =
      State().BoundMode == 1 ? RunningProgramFile() : QDir(NovelFolder()).absolutePath();
  const QByteArray hash = QCryptographicHash::hash(novel.toUtf8(), QCryptographicHash::Sha1);
  return WindowsFolder() + QStringLiteral("/reader/") + QString::fromLatin1(hash.toHex().left(16));
}

QString SlotPath(int n) {
  return ReaderFolder() + QStringLiteral("/slot%1.zsv").arg(n, 2, 10, QLatin1Char('0'));
}

SlotContents ReadSlotContents(int n) {
  QFile file(SlotPath(n));
  if (!file.exists()) {
    return {};
  }
  const std::optional<SlotSummary> summary =
      file.open(QIODevice::ReadOnly) ? DecodeSlotSummary(file) : std::nullopt;
  if (!summary) {
    return {SlotContents::Kind::Damaged, {}};
  }
  return {SlotContents::Kind::Saved, *summary};
}

QString WriteSlot(int n, const PlaySnapshot& snapshot) {
  QDir().mkpath(ReaderFolder());
  const QByteArray bytes = EncodeSlot(SummaryOf(snapshot), snapshot);
  return WriteWholeFile(SlotPath(n), bytes.toStdString());
}

std::optional<PlaySnapshot> ReadSlot(int n) {
  const std::optional<QByteArray> bytes = ReadSlotBytes(n);
  return bytes ? DecodeSlot(*bytes) : std::nullopt;
}
