#include "runtime/launcher/Unpack.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/launcher/ContentHash.h"

namespace {

constexpr size_t kReadBytes = 1 << 20;

bool ReadAt(int fd, char* bytes, uint64_t offset, uint64_t count) {
  for (uint64_t done = 0; done < count;) {
    const ssize_t read = pread(fd, bytes + done, count - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) {
      continue;
    }
    if (read <= 0) {
      return false;
    }
    done += static_cast<uint64_t>(read);
  }
  return true;
}

bool ReadAt(int fd, std::string& bytes, uint64_t offset, uint64_t count) {
  bytes.resize(count);
  return ReadAt(fd, bytes.data(), offset, count);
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

// text with every from replaced by to.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  for (size_t at = 0;;) {
    const size_t found = text.find(from, at);
    out += text.substr(at, found == std::string_view::npos ? found : found - at);
    if (found == std::string_view::npos) {
      return out;
    }
    out += to;
    at = found + from.size();
  }
}

// True when sound holds; else false, why telling that the payload is damaged.
bool Checked(bool sound, std::string& why) {
  if (!sound) {
    why = kDamagedPayload;
  }
  return sound;
}

// The hash's start: the header as the packer hashed it, with its hash field empty.
ContentHash HashOfList(const PayloadHeader& header) {
  PayloadHeader blank = header;
  blank.hash.clear();
  ContentHash hash;
  hash.Add(EncodeHeader(blank));
  return hash;
}

// Hands decompressed bytes to the sink entry by entry, for the entries from first up to end,
// adding them to the hash on the way when there is one.
class EntryFeeder {
 public:
  EntryFeeder(const std::vector<PayloadEntry>& entries, size_t first, size_t end, EntrySink& sink,
              ContentHash* hash)
      : entries_(entries), end_(end), sink_(sink), hash_(hash), next_(first) {}

  // Ends the entries whose contents are complete and begins the next ones, up to one with
  // contents still to come.
  bool Settle(std::string& why) {
    while (!open_ || left_ == 0) {
      if (open_ && !sink_.End(entries_[next_ - 1], why)) {
        return false;
      }
      open_ = false;
      if (next_ == end_) {
        return true;
      }
      const PayloadEntry& entry = entries_[next_++];
      if (!sink_.Begin(entry, why)) {
        return false;
      }
      open_ = true;
      left_ = entry.type == EntryType::Folder ? 0 : entry.size;
    }
    return true;
  }

  bool Feed(std::string_view bytes, std::string& why) {
    while (!bytes.empty()) {
      if (!open_) {
        why = kDamagedPayload;
        return false;
      }
      const size_t take = static_cast<size_t>(std::min<uint64_t>(left_, bytes.size()));
      if (hash_ != nullptr) {
        hash_->Add(bytes.substr(0, take));
      }
      if (!sink_.Piece(bytes.substr(0, take), why)) {
        return false;
      }
      left_ -= take;
      bytes.remove_prefix(take);
      if (left_ == 0 && !Settle(why)) {
        return false;
      }
    }
    return true;
  }

  // True when every entry has had its contents.
  bool Whole() const { return !open_ && next_ == end_; }

 private:
  const std::vector<PayloadEntry>& entries_;
  size_t end_;
  EntrySink& sink_;
  ContentHash* hash_;
  size_t next_;
  uint64_t left_ = 0;
  bool open_ = false;
};

// Writes entries into a folder as they come; their folders are there already (MakeFolders).
class FolderWriter : public EntrySink {
 public:
  FolderWriter(const std::string& folder, const std::string& final)
      : folder_(folder), final_(final) {}
  ~FolderWriter() override {
    if (fd_ >= 0) {
      close(fd_);
    }
  }

  bool Begin(const PayloadEntry& entry, std::string& why) override {
    path_ = folder_ + "/" + UnpackedName(entry.name);
    buffer_.clear();
    // Nothing unpacked is writable by others: it is run as the reader.
    if (entry.type == EntryType::File && !IsTemplate(entry.name)) {
      fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 entry.mode & 0755);
      if (fd_ < 0) {
        why = Failure(path_);
        return false;
      }
    }
    return true;
  }

  bool Piece(std::string_view bytes, std::string& why) override {
    if (fd_ < 0) {
      buffer_ += bytes;
      return true;
    }
    if (!WriteAll(fd_, bytes.data(), bytes.size())) {
      why = Failure(path_);
      return false;
    }
    return true;
  }

  bool End(const PayloadEntry& entry, std::string& why) override {
    if (entry.type == EntryType::Link && symlink(buffer_.c_str(), path_.c_str()) != 0) {
      why = Failure(path_);
      return false;
    }
    if (entry.type == EntryType::File && fd_ < 0) {
      fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 entry.mode & 0755);
      const std::string filled = Replaced(buffer_, kTemplateFolder, final_);
      if (fd_ < 0 || !WriteAll(fd_, filled.data(), filled.size())) {
        why = Failure(path_);
        return false;
      }
    }
    if (fd_ >= 0) {
      const int fd = fd_;
      fd_ = -1;
      if (close(fd) != 0) {
        why = Failure(path_);
        return false;
      }
    }
    return true;
  }

 private:
  std::string folder_;
  std::string final_;
  std::string path_;
  std::string buffer_;  // a template's or a link's contents
  int fd_ = -1;
};

// Decompresses compressed bytes of a payload (one frame or several one after the other) in a
// thread of its own, a few pieces ahead of the caller, who writes them meanwhile. zstd checks
// each frame's contents against the checksum the frame ends with.
class Decompressor {
 public:
  Decompressor(int fd, uint64_t offset, uint64_t bytes)
      : thread_([this, fd, offset, bytes] { Run(fd, offset, bytes); }) {}
  ~Decompressor() { Finish(); }

  // The next piece, valid until the next call; false at the end or after a fault.
  bool Next(std::string_view& piece) {
    std::unique_lock lock(mutex_);
    if (taken_) {
      free_.push_back(std::move(full_.front()));
      full_.pop_front();
      taken_ = false;
      changed_.notify_all();
    }
    changed_.wait(lock, [this] { return !full_.empty() || ended_; });
    if (full_.empty()) {
      return false;
    }
    taken_ = true;
    piece = full_.front();
    return true;
  }

  // Stops the thread; true when it decompressed every frame whole, without fault.
  bool Finish() {
    if (thread_.joinable()) {
      {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
      }
      thread_.join();
    }
    return whole_;
  }

 private:
  static constexpr size_t kPieces = 4;

  void Run(int fd, uint64_t offset, uint64_t remaining) {
    ZSTD_DCtx* context = ZSTD_createDCtx();
    ZSTD_DCtx_setParameter(context, ZSTD_d_windowLogMax, kPayloadWindowLog);
    std::vector<char> in(kReadBytes);
    ZSTD_inBuffer input{in.data(), 0, 0};
    size_t result = 0;  // 0 between frames, else what the frame being read still lacks
    bool whole = false;
    for (bool ended = false; !ended;) {
      std::string out;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return full_.size() < kPieces || stopped_; });
        if (stopped_) {
          break;
        }
        if (!free_.empty()) {
          out = std::move(free_.back());
          free_.pop_back();
        }
      }
      out.resize(kReadBytes);
      ZSTD_outBuffer output{out.data(), out.size(), 0};
      while (output.pos < output.size) {
        if (input.pos == input.size && remaining > 0) {
          const size_t count = static_cast<size_t>(std::min<uint64_t>(remaining, in.size()));
          if (!ReadAt(fd, in.data(), offset, count)) {
            ended = true;
            break;
          }
          offset += count;
          remaining -= count;
          input = {in.data(), count, 0};
        }
        if (result == 0 && input.pos == input.size && remaining == 0) {
          ended = whole = true;
          break;
        }
        const size_t outBefore = output.pos;
        const size_t inBefore = input.pos;
        result = ZSTD_decompressStream(context, &output, &input);
        if (ZSTD_isError(result) || (output.pos == outBefore && input.pos == inBefore)) {
          ended = true;
          break;
        }
      }
      out.resize(output.pos);
      std::lock_guard lock(mutex_);
      if (!out.empty()) {
        full_.push_back(std::move(out));
      }
      changed_.notify_all();
    }
    ZSTD_freeDCtx(context);
    std::lock_guard lock(mutex_);
    whole_ = whole;
    ended_ = true;
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> full_;   // decompressed pieces not yet taken, in order
  std::vector<std::string> free_;  // buffers of pieces taken, for reuse
  bool taken_ = false;             // the caller holds full_.front()
  bool stopped_ = false;
  bool ended_ = false;
  bool whole_ = false;
  std::thread thread_;
};

// Decompresses the bytes at offset of fd into the sink as the contents of the entries from first
// up to end; false, why set, when the sink stopped or the bytes are damaged.
bool Unpack(int fd, uint64_t offset, uint64_t bytes, const std::vector<PayloadEntry>& entries,
            size_t first, size_t end, EntrySink& sink, ContentHash* hash, std::string& why) {
  EntryFeeder feeder(entries, first, end, sink, hash);
  if (!feeder.Settle(why)) {
    return false;
  }
  Decompressor decompressor(fd, offset, bytes);
  bool fed = true;
  std::string_view piece;
  while (fed && decompressor.Next(piece)) {
    fed = feeder.Feed(piece, why);
  }
  const bool whole = decompressor.Finish();
  return fed && Checked(whole && feeder.Whole(), why);
}

// Makes the payload's folders under folder, in list order.
bool MakeFolders(const PayloadHeader& header, const std::string& folder, std::string& why) {
  for (const PayloadEntry& entry : header.entries) {
    const std::string path = folder + "/" + entry.name;
    // Nothing unpacked is writable by others: it is run as the reader.
    if (entry.type == EntryType::Folder && mkdir(path.c_str(), (entry.mode & 0755) | 0700) != 0) {
      why = Failure(path);
      return false;
    }
  }
  return true;
}

// True for something the user owns that nobody else may write.
bool OwnAndPrivate(const struct stat& info) {
  return info.st_uid == geteuid() && !OthersMayWrite(info);
}

// Adds the contents of the file at path (of the size info gives) to hash; a template's with the
// folder it was filled in for turned back into the placeholder.
bool HashFile(const std::string& path, const struct stat& info, bool isTemplate,
              const std::string& folder, ContentHash& hash) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  struct stat opened {};
  bool read =
      fstat(fd, &opened) == 0 && opened.st_ino == info.st_ino && opened.st_dev == info.st_dev;
  std::string bytes(static_cast<size_t>(std::min<off_t>(info.st_size, kReadBytes)), '\0');
  std::string text;
  for (off_t at = 0; read && at < info.st_size;) {
    const size_t count = static_cast<size_t>(std::min<off_t>(info.st_size - at, kReadBytes));
    read = ReadAt(fd, bytes.data(), static_cast<uint64_t>(at), count);
    if (isTemplate) {
      text.append(bytes.data(), count);
    } else {
      hash.Add(std::string_view(bytes.data(), count));
    }
    at += static_cast<off_t>(count);
  }
  close(fd);
  if (isTemplate) {
    hash.Add(Replaced(text, folder, kTemplateFolder));
  }
  return read;
}

}  // namespace

bool OthersMayWrite(const struct stat& info) {
  const bool privateGroup = info.st_gid == getegid() && getegid() == geteuid();
  return (info.st_mode & S_IWOTH) != 0 || ((info.st_mode & S_IWGRP) != 0 && !privateGroup);
}

bool ReadPayload(int fd, const FileSpan& span, PayloadHeader& header, std::string& why) {
  std::string bytes;
  uint32_t count = 0;
  why = kDamagedPayload;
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

bool StreamEntries(int fd, const FileSpan& span, const PayloadHeader& header, EntrySink& sink,
                   std::string& why) {
  ContentHash hash = HashOfList(header);
  return Unpack(fd, span.offset + kHeaderBytes + header.listBytes, header.compressedBytes,
                header.entries, 0, header.entries.size(), sink, &hash, why) &&
         Checked(hash.Hex() == header.hash, why);
}

bool WriteEntries(int fd, const FileSpan& span, const PayloadHeader& header,
                  const std::string& folder, const std::string& final, std::string& why) {
  if (!MakeFolders(header, folder, why)) {
    return false;
  }
  // Each frame on a thread of its own; what each writes lies in folders made already.
  std::vector<std::string> whys(header.frames.size());
  std::vector<std::thread> threads;
  uint64_t offset = span.offset + kHeaderBytes + header.listBytes;
  for (size_t i = 0; i < header.frames.size(); ++i) {
    const size_t end =
        i + 1 < header.frames.size() ? header.frames[i + 1].firstEntry : header.entries.size();
    threads.emplace_back([&, i, offset, end] {
      FolderWriter writer(folder, final);
      Unpack(fd, offset, header.frames[i].compressedBytes, header.entries,
             header.frames[i].firstEntry, end, writer, nullptr, whys[i]);
    });
    offset += header.frames[i].compressedBytes;
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (const std::string& frameWhy : whys) {
    if (!frameWhy.empty()) {
      why = frameWhy;
      return false;
    }
  }
  return true;
}

bool HoldsPayload(const std::string& folder, const PayloadHeader& header) {
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !OwnAndPrivate(info)) {
    return false;
  }
  ContentHash hash = HashOfList(header);
  for (const PayloadEntry& entry : header.entries) {
    const std::string path = folder + "/" + UnpackedName(entry.name);
    if (lstat(path.c_str(), &info) != 0) {
      return false;
    }
    switch (entry.type) {
      case EntryType::Folder:
        if (!S_ISDIR(info.st_mode) || !OwnAndPrivate(info)) {
          return false;
        }
        break;
      case EntryType::Link: {
        std::string target(entry.size + 1, '\0');
        if (!S_ISLNK(info.st_mode) || readlink(path.c_str(), target.data(), target.size()) !=
                                          static_cast<ssize_t>(entry.size)) {
          return false;
        }
        hash.Add(std::string_view(target).substr(0, entry.size));
        break;
      }
      case EntryType::File:
        if (!S_ISREG(info.st_mode) || !OwnAndPrivate(info) ||
            (!IsTemplate(entry.name) && static_cast<uint64_t>(info.st_size) != entry.size) ||
            !HashFile(path, info, IsTemplate(entry.name), folder, hash)) {
          return false;
        }
        break;
    }
  }
  return hash.Hex() == header.hash;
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
