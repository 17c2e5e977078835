/*
 * Finds a named file of the running program's bound data and copies its unscrambled bytes into a
 * temporary file. FindBoundFile turns the name into an absolute offset and leaves the entry's
 * length in ExtractLength. ExtractBoundFile reads that length back right after, so nothing may
 * change it between the two calls. Names with the unbound prefix bypass the index and come from
 * the novel folder.
 */
#include "player/engine/BoundExtraction.h"

#include <QFile>

#include "core/bound/Scramble.h"
#include "platform/Folders.h"
#include "player/engine/BoundProgram.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"
#include "player/engine/TemporaryFiles.h"

namespace {

// The entry that a request names, or nullptr.
const BoundEntry* MatchEntry(const std::vector<BoundEntry>& entries, const QString& name) {
  if (name.isEmpty() || name.contains(u'\\') || name.contains(u'/')) {
    return nullptr;
  }
  for (const BoundEntry& entry : entries) {
    if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
      return &entry;
    }
  }
  // This pass runs only when no name is equal, so for "a.txt" an entry "A.TXT" wins over an
  // earlier "ba.txt".
  for (const BoundEntry& entry : entries) {
    if (entry.name.contains(name, Qt::CaseInsensitive)) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

uint64_t FindBoundFile(const QString& name) {
  const BoundEntry* entry = MatchEntry(CurrentBoundProgram().entries, name);
  if (entry == nullptr) {
    throw ScriptError(QStringLiteral("ファイル「%1」は結合データの中にありません。").arg(name));
  }
  State().ExtractLength = static_cast<double>(entry->length);
  // Entry offsets count from the data area that starts at DataStart, right behind the index.
  return static_cast<uint64_t>(State().DataStart) + entry->offset;
}

QString CopyOutBoundFile(uint64_t offset, uint64_t length, const QString& temporaryName) {
  const QString& programFile = CurrentBoundProgram().file;
  QFile file(programFile);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ScriptError(
        QStringLiteral("結合データ「%1」を開けません: %2").arg(programFile, file.errorString()));
  }
  const auto size = static_cast<uint64_t>(file.size());
  // Comparing against size - offset keeps offset + length from overflowing; the first test keeps
  // that subtraction from wrapping.
  if (offset > size || length > size - offset) {
    throw ScriptError(
        QStringLiteral("結合データ「%1」の %2 バイト目から %3 バイトはファイルの外です。")
            .arg(programFile)
            .arg(offset)
            .arg(length));
  }
  std::string bytes(static_cast<size_t>(length), '\0');
  if (!file.seek(static_cast<qint64>(offset)) ||
      file.read(bytes.data(), static_cast<qint64>(length)) != static_cast<qint64>(length)) {
    throw ScriptError(QStringLiteral("結合データ「%1」を読み込めません: %2")
                          .arg(programFile, file.errorString()));
  }
  UnscrambleEntry(bytes);
  return WriteTemporaryFile(temporaryName, bytes);
}

QString ExtractBoundFile(const QString& name) {
  if (name.startsWith(kUnboundPrefix)) {
    const QString loose = name.mid(kUnboundPrefix.size());
    const ResolvedPath source = ResolveInFolder(NovelFolder(), loose);
    if (!source.error.isEmpty()) {
      throw ScriptError(source.error);
    }
    return CopyToTemporaryFile(source.path, kExtractFileName);
  }
  const uint64_t offset = FindBoundFile(name);
  return CopyOutBoundFile(offset, static_cast<uint64_t>(State().ExtractLength), kExtractFileName);
}
