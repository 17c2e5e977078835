// Packs a folder into a payload that carrying programs hold (see runtime/Payload.h): every
// folder, file and link under it in name order, the contents compressed as a few zstd frames of
// about equal size, each with a window the launcher can hold and beginning with an entry's
// contents, the hash taken over the entry and frame lists and the contents.
//   runtimepack runtime|soundfont FOLDER OUTPUT
#include <zstd.h>

#include <QCryptographicHash>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "common/Files.h"
#include "runtime/Payload.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 19;

int Fail(const std::string& why) {
  std::cerr << "runtimepack: " << why << std::endl;
  return 1;
}

// The frames' first entries: a new frame begins at the first entry with contents once the frame
// before holds its share of the contents.
std::vector<uint32_t> FrameStarts(const std::vector<PayloadEntry>& entries, uint64_t total) {
  std::vector<uint32_t> starts = {0};
  const uint64_t share = total / kPayloadFrames + 1;
  uint64_t held = 0;
  for (uint32_t i = 0; i < entries.size(); ++i) {
    const uint64_t size = entries[i].type == EntryType::Folder ? 0 : entries[i].size;
    if (held >= share && size > 0 && starts.size() < kPayloadFrames) {
      starts.push_back(i);
      held = 0;
    }
    held += size;
  }
  return starts;
}

// The bytes compressed as one zstd frame; empty, why set, when zstd fails.
std::string Compressed(std::string_view bytes, std::string& why) {
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kLevel);
  ZSTD_CCtx_setParameter(context, ZSTD_c_enableLongDistanceMatching, 1);
  ZSTD_CCtx_setParameter(context, ZSTD_c_windowLog, kPayloadWindowLog);
  ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
  ZSTD_CCtx_setParameter(context, ZSTD_c_nbWorkers, 2);
  std::string compressed(ZSTD_compressBound(bytes.size()), '\0');
  const size_t size =
      ZSTD_compress2(context, compressed.data(), compressed.size(), bytes.data(), bytes.size());
  ZSTD_freeCCtx(context);
  if (ZSTD_isError(size)) {
    why = ZSTD_getErrorName(size);
    return {};
  }
  compressed.resize(size);
  return compressed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::string(argv[1]) != "runtime" && std::string(argv[1]) != "soundfont")) {
    return Fail("usage: runtimepack runtime|soundfont FOLDER OUTPUT");
  }
  const fs::path folder = argv[2];
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());

  PayloadHeader header;
  header.kind = std::string(argv[1]) == "runtime" ? PayloadKind::Runtime : PayloadKind::SoundFont;
  std::string contents;
  for (const fs::path& path : paths) {
    PayloadEntry entry;
    // Lexically: fs::relative would follow a link to the file it names.
    entry.name = path.lexically_relative(folder).generic_string();
    const fs::file_status status = fs::symlink_status(path);
    // The permission bits alone, as the launcher reads them back and hashes them.
    entry.mode = static_cast<uint32_t>(status.permissions() & fs::perms::all);
    std::string data;
    if (fs::is_symlink(status)) {
      entry.type = EntryType::Link;
      data = fs::read_symlink(path).string();
    } else if (fs::is_directory(status)) {
      entry.type = EntryType::Folder;
    } else {
      std::optional<std::string> read = ReadWholeFile(QString::fromStdString(path.string()));
      if (!read) {
        return Fail("cannot read " + path.string());
      }
      data = std::move(*read);
    }
    entry.size = data.size();
    contents += data;
    header.entries.push_back(std::move(entry));
  }
  header.unpackedBytes = contents.size();

  std::vector<uint64_t> offsets;  // where each entry's contents begin
  for (uint64_t at = 0; const PayloadEntry& entry : header.entries) {
    offsets.push_back(at);
    at += entry.type == EntryType::Folder ? 0 : entry.size;
  }
  offsets.push_back(contents.size());
  const std::vector<uint32_t> starts = FrameStarts(header.entries, contents.size());
  std::string compressed;
  for (size_t i = 0; i < starts.size(); ++i) {
    const uint64_t from = offsets[starts[i]];
    const uint64_t to = i + 1 < starts.size() ? offsets[starts[i + 1]] : contents.size();
    std::string why;
    const std::string frame = Compressed(std::string_view(contents).substr(from, to - from), why);
    if (frame.empty()) {
      return Fail(why);
    }
    header.frames.push_back({frame.size(), starts[i]});
    compressed += frame;
  }
  header.compressedBytes = compressed.size();

  QCryptographicHash hash(QCryptographicHash::Sha256);
  const std::string list = EncodeHeader(header);
  hash.addData(QByteArrayView(list.data(), static_cast<qsizetype>(list.size())));
  hash.addData(QByteArrayView(contents.data(), static_cast<qsizetype>(contents.size())));
  header.hash = hash.result().toHex().left(kHashLength).toStdString();

  const QString why =
      WriteWholeFile(QString::fromLocal8Bit(argv[3]), EncodeHeader(header) + compressed);
  if (!why.isEmpty()) {
    return Fail(why.toStdString());
  }
  return 0;
}
