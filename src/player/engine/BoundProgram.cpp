#include "player/engine/BoundProgram.h"

#include <QFile>

#include "boundformat/BoundIndex.h"
#include "boundformat/BoundLayout.h"
#include "common/Cp932.h"
#include "player/bound/ElfImage.h"
#include "player/engine/PlayerState.h"

namespace {

BoundProgram& Program() {
  static BoundProgram program;
  return program;
}

// Whether the begin marker starts at kernelLength: the first match of a scan that starts at the
// kernel's third-last byte must lie right behind the kernel.
bool BeginMarkerBehindKernel(QFile& file, uint64_t kernelLength) {
  const uint64_t scanStart = kernelLength >= 3 ? kernelLength - 3 : 0;
  if (!file.seek(static_cast<qint64>(scanStart))) {
    return false;
  }
  const QByteArray bytes =
      file.read(static_cast<qint64>(kernelLength - scanStart + kBeginMarker.size()));
  const qsizetype found = bytes.indexOf(QByteArrayView(kBeginMarker.data(), kBeginMarker.size()));
  return found >= 0 && scanStart + static_cast<uint64_t>(found) == kernelLength;
}

QString Unplayable(const QString& problem) {
  return QStringLiteral("このプログラムに結合されたデータが壊れているため、起動できません。\n%1")
      .arg(problem);
}

}  // namespace

const BoundProgram& CurrentBoundProgram() {
  return Program();
}

QString DecideBoundMode(const QString& programFile) {
  PlayerState& s = State();
  s.BoundMode = 0;
  s.FileIndexText.clear();
  s.DataStart = 0;
  Program() = BoundProgram();

  QFile file(programFile);
  if (!file.open(QIODevice::ReadOnly)) {
    return QString();
  }
  const std::optional<uint64_t> kernelLength = ElfImageLength(file);
  const auto fileLength = static_cast<uint64_t>(file.size());
  if (!kernelLength) {
    // A program the system ran is an ELF image; one whose headers no longer describe the file
    // (a damaged header, a file cut short) would otherwise play as a bare player.
    if (!file.seek(0) || !file.read(4).startsWith("\177ELF")) {
      return QString();
    }
    s.BoundMode = 1;
    return Unplayable(
        QStringLiteral("プログラムの見出しが壊れているか、ファイルが途中で切れています。"));
  }
  if (fileLength <= *kernelLength) {
    return QString();
  }
  // Bytes behind the player are bound data; an index that is not right behind it is damage.
  s.BoundMode = 1;
  if (!BeginMarkerBehindKernel(file, *kernelLength)) {
    return Unplayable(QStringLiteral("ファイル索引の始まりが見つかりません。"));
  }

  // The index text starts with the begin marker's final "!".
  const uint64_t indexStart = *kernelLength + kBeginMarker.size() - 1;
  if (!file.seek(static_cast<qint64>(indexStart))) {
    return Unplayable(file.errorString());
  }
  const QByteArray window = file.read(static_cast<qint64>(kIndexWindowLength));
  const IndexReading index =
      ReadIndex(std::string_view(window.constData(), window.size()), fileLength - indexStart);
  if (!index.problem.isEmpty()) {
    return Unplayable(index.problem);
  }

  s.FileIndexText = DecodeCp932(window.left(static_cast<qsizetype>(index.length)).toStdString());
  s.DataStart = static_cast<double>(indexStart + index.length);
  BoundProgram& program = Program();
  program.file = programFile;
  program.entries.reserve(index.entries.size());
  for (const IndexEntry& entry : index.entries) {
    program.entries.push_back({DecodeCp932(entry.name), entry.length, entry.offset});
  }
  return QString();
}
