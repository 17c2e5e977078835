// Packs a folder into a payload that carrying programs hold (see runtime/Payload.h): every
// folder, file and link under it in name order, the contents compressed as one zstd frame with
// a window the launcher can hold, the hash taken over the entry list and the contents.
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

  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kLevel);
  ZSTD_CCtx_setParameter(context, ZSTD_c_enableLongDistanceMatching, 1);
  ZSTD_CCtx_setParameter(context, ZSTD_c_windowLog, kPayloadWindowLog);
  ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
  ZSTD_CCtx_setParameter(context, ZSTD_c_nbWorkers, 2);
  std::string compressed(ZSTD_compressBound(contents.size()), '\0');
  const size_t size = ZSTD_compress2(context, compressed.data(), compressed.size(), contents.data(),
                                     contents.size());
  ZSTD_freeCCtx(context);
  if (ZSTD_isError(size)) {
    return Fail(ZSTD_getErrorName(size));
  }
  compressed.resize(size);
  header.compressedBytes = size;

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
