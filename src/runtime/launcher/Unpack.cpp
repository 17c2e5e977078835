#include "runtime/launcher/Unpack.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <cerrno>
#include <cstring>

namespace {

bool ReadAt(int fd, std::string& bytes, uint64_t offset, uint64_t count) {
  bytes.resize(count);
  for (uint64_t done = 0; done < count;) {
    const ssize_t read =
        pread(fd, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (read <= 0) {
      return false;
    }
    done += static_cast<uint64_t>(read);
  }
  return true;
}

bool WriteAll(int fd, const char* bytes, size_t count) {
  while (count > 0) {
    const ssize_t written = write(fd, bytes, count);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

// The contents of a template with the folder filled in.
std::string Filled(std::string_view text, const std::string& final) {
  std::string out;
  for (size_t at = 0;;) {
    const size_t found = text.find(kTemplateFolder, at);
    out += text.substr(at, found == std::string_view::npos ? found : found - at);
    if (found == std::string_view::npos) {
      return out;
    }
    out += final;
    at = found + kTemplateFolder.size();
  }
}

bool WriteFile(const std::string& path, std::string_view contents, uint32_t mode,
               std::string& why) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) {
    why = Failure(path);
    return false;
  }
  const bool written = WriteAll(fd, contents.data(), contents.size());
  if (!written) {
    why = Failure(path);
  }
  if (close(fd) != 0 && written) {
    why = Failure(path);
    return false;
  }
  return written;
}

}  // namespace

bool ReadPayload(int fd, const FileSpan& span, PayloadHeader& header, std::string& why) {
  std::string bytes;
  uint32_t count = 0;
  why = "プログラムの中の実行環境が壊れています";
  if (span.size < kHeaderBytes || !ReadAt(fd, bytes, span.offset, kHeaderBytes) ||
      !DecodeHeader(bytes, header, count) || header.listBytes > span.size - kHeaderBytes ||
      header.compressedBytes != span.size - kHeaderBytes - header.listBytes ||
      !ReadAt(fd, bytes, span.offset + kHeaderBytes, header.listBytes) ||
      !DecodeEntries(bytes, count, header)) {
    return false;
  }
  why.clear();
  return true;
}

bool Decompress(int fd, const FileSpan& span, const PayloadHeader& header, std::string& contents,
                std::string& why) {
  std::string compressed;
  why = "プログラムの中の実行環境が壊れています";
  if (!ReadAt(fd, compressed, span.offset + kHeaderBytes + header.listBytes,
              header.compressedBytes)) {
    return false;
  }
  contents.resize(header.unpackedBytes);
  ZSTD_DCtx* context = ZSTD_createDCtx();
  ZSTD_DCtx_setParameter(context, ZSTD_d_windowLogMax,
                         ZSTD_dParam_getBounds(ZSTD_d_windowLogMax).upperBound);
  const size_t result = ZSTD_decompressDCtx(context, contents.data(), contents.size(),
                                            compressed.data(), compressed.size());
  ZSTD_freeDCtx(context);
  if (ZSTD_isError(result) || result != contents.size()) {
    return false;
  }
  why.clear();
  return true;
}

bool WriteEntries(const PayloadHeader& header, const std::string& contents,
                  const std::string& folder, const std::string& final, std::string& why) {
  uint64_t at = 0;
  for (const PayloadEntry& entry : header.entries) {
    const std::string path = folder + "/" + UnpackedName(entry.name);
    const std::string_view data = entry.type == EntryType::Folder
                                      ? std::string_view()
                                      : std::string_view(contents).substr(at, entry.size);
    at += data.size();
    switch (entry.type) {
      case EntryType::Folder:
        if (mkdir(path.c_str(), entry.mode | 0700) != 0) {
          why = Failure(path);
          return false;
        }
        break;
      case EntryType::Link:
        if (symlink(std::string(data).c_str(), path.c_str()) != 0) {
          why = Failure(path);
          return false;
        }
        break;
      case EntryType::File: {
        const std::string filled = IsTemplate(entry.name) ? Filled(data, final) : std::string();
        if (!WriteFile(path, IsTemplate(entry.name) ? std::string_view(filled) : data, entry.mode,
                       why)) {
          return false;
        }
        break;
      }
    }
  }
  return true;
}

bool HoldsPayload(const std::string& folder, const PayloadHeader& header) {
  for (const PayloadEntry& entry : header.entries) {
    struct stat info {};
    if (lstat((folder + "/" + UnpackedName(entry.name)).c_str(), &info) != 0) {
      return false;
    }
    const bool whole =
        entry.type == EntryType::Folder ? S_ISDIR(info.st_mode)
        : entry.type == EntryType::Link
            ? S_ISLNK(info.st_mode)
            : S_ISREG(info.st_mode) &&
                  (IsTemplate(entry.name) || static_cast<uint64_t>(info.st_size) == entry.size);
    if (!whole) {
      return false;
    }
  }
  return true;
}

void RemoveTree(const std::string& folder) {
  nftw(
      folder.c_str(),
      [](const char* path, const struct stat*, int type, struct FTW*) {
        if (type == FTW_DP) {
          rmdir(path);
        } else {
          unlink(path);
        }
        return 0;
      },
      16, FTW_DEPTH | FTW_PHYS);
}

std::string Failure(const std::string& path) {
  return path + ": " + std::strerror(errno);
}
