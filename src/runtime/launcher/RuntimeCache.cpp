#include "runtime/launcher/RuntimeCache.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "runtime/launcher/FolderTrust.h"

namespace {

constexpr std::string_view kPartEnding = ".part";
constexpr std::string_view kAsideEnding = ".aside";
constexpr std::string_view kTemporaryStart = "zunta-";
// Payload folders that no start has used for this many days are removed when another is
// unpacked.
constexpr long kUnusedDays = 60;
// A temporary folder younger than this may still be on its way to being locked by its start.
constexpr long kTemporarySettleSeconds = 10;

// Makes folder and the folders above it, new ones private; false, why set, when it cannot.
bool MakeFolders(const std::string& folder, std::string& why) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      why = Failure(part);
      return false;
    }
    if (slash == std::string::npos) {
      return true;
    }
  }
}

// The name of a folder of this process beside the hash's folder: "." hash "." pid ending.
std::string OwnFolder(const std::string& base, const std::string& hash, std::string_view ending) {
  return base + "/." + hash + "." + std::to_string(getpid()) + std::string(ending);
}

// True for a process that no longer runs.
bool Ended(long pid) {
  return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A payload folder that no start has used for kUnusedDays: one of a program that is gone, or of
// an earlier build of one.
bool LongUnused(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         time(nullptr) - info.st_mtime > kUnusedDays * 24 * 60 * 60;
}

// The names in folder.
std::vector<std::string> Names(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* folder = opendir(path.c_str())) {
    while (const dirent* entry = readdir(folder)) {
      names.emplace_back(entry->d_name);
    }
    closedir(folder);
  }
  return names;
}

// Removes what is no longer needed beside the payload folders: the folders of starts that no
// longer run, and payload folders long unused.
void RemoveLeftovers(const std::string& base) {
  for (const std::string& name : Names(base)) {
    const std::string path = base + "/" + name;
    if (name.size() == kHashLength && name.find_first_not_of("0123456789abcdef") == name.npos) {
      if (LongUnused(path)) {
        RemoveTree(path);
      }
      continue;
    }
    if (name.size() < 2 || name[0] != '.' ||
        !(name.ends_with(kPartEnding) || name.ends_with(kAsideEnding))) {
      continue;
    }
    const size_t dot = name.find('.', 1);
    if (dot != std::string::npos && Ended(std::atol(name.c_str() + dot + 1))) {
      RemoveTree(path);
    }
  }
}

// Locks folder for as long as this process or the player it becomes (or starts) runs: the lock's
// descriptor is left open across exec on purpose. False when it cannot be locked.
bool Hold(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  if (fd < 0) {
    return false;
  }
  if (flock(fd, LOCK_EX) != 0) {
    close(fd);
    return false;
  }
  return true;
}

// Removes the user's temporary run-times under base that no running start holds: those of
// starts that were killed, whose players have ended too.
void SweepTemporary(const std::string& base) {
  for (const std::string& name : Names(base)) {
    const std::string path = base + "/" + name;
    struct stat info {};
    if (!name.starts_with(kTemporaryStart) || lstat(path.c_str(), &info) != 0 ||
        !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        time(nullptr) - info.st_mtime < kTemporarySettleSeconds) {
      continue;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) {
      RemoveTree(path);
    }
    if (fd >= 0) {
      close(fd);
    }
  }
}

// Unpacks the payload into the cache folder final; false, why set, when the cache cannot be
// written or the payload is damaged.
bool UnpackIntoCache(int fd, const FileSpan& span, const PayloadHeader& header,
                     const std::string& base, const std::string& final, std::string& why) {
  RemoveLeftovers(base);
  const std::string part = OwnFolder(base, header.hash, kPartEnding);
  RemoveTree(part);
  if (mkdir(part.c_str(), 0700) != 0) {
    why = Failure(part);
    return false;
  }
  if (!WriteEntries(fd, span, header, part, final, why)) {
    RemoveTree(part);
    return false;
  }
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (rename(part.c_str(), final.c_str()) == 0) {
      return true;
    }
    if (HoldsPayload(final, header)) {
      RemoveTree(part);
      return true;
    }
    const std::string aside = OwnFolder(base, header.hash, kAsideEnding);
    if (rename(final.c_str(), aside.c_str()) == 0) {
      RemoveTree(aside);
    }
  }
  why = Failure(final);
  RemoveTree(part);
  return false;
}

// Why base cannot serve as the cache; empty when it can. Makes it when it is missing.
std::string CacheRefusal(const std::string& base) {
  if (base.empty()) {
    return "キャッシュのフォルダがありません（$XDG_CACHE_HOME も $HOME もありません）";
  }
  std::string why;
  const std::string above = base.substr(0, base.rfind('/'));
  if (!MakeFolders(above, why)) {
    return why;
  }
  why = UntrustedAbove(above);
  if (!why.empty()) {
    return why;
  }
  if (mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) {
    return Failure(base);
  }
  why = NotPrivate(base);
  return why.empty() ? RunningRefused(base) : why;
}

// The folders that may take a temporary run-time, in the order they are tried.
std::vector<std::string> TemporaryBases() {
  std::vector<std::string> bases;
  const char* tmpdir = std::getenv("TMPDIR");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  for (const char* base : {tmpdir, "/tmp", runtime, "/dev/shm", "/var/tmp"}) {
    if (base != nullptr && base[0] == '/' &&
        std::find(bases.begin(), bases.end(), base) == bases.end()) {
      bases.emplace_back(base);
    }
  }
  return bases;
}

// Unpacks the payload into a new private folder under base; false, why set, when it cannot.
bool UnpackIntoTemporary(int fd, const FileSpan& span, const PayloadHeader& header,
                         const std::string& base, UnpackedFolder& out, std::string& why) {
  why = UntrustedAbove(base);
  if (why.empty()) {
    why = RunningRefused(base);
  }
  if (!why.empty()) {
    return false;
  }
  SweepTemporary(base);
  std::string folder =
      base + "/" + std::string(kTemporaryStart) + header.hash.substr(0, 8) + "-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    why = Failure(folder);
    return false;
  }
  if (!Hold(folder)) {
    why = Failure(folder);
    RemoveTree(folder);
    return false;
  }
  if (!WriteEntries(fd, span, header, folder, folder, why)) {
    RemoveTree(folder);
    return false;
  }
  out = {folder, true};
  return true;
}

}  // namespace

std::string CacheBase() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && cache[0] == '/') {
    return std::string(cache) + "/zunta";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return std::string(home) + "/.cache/zunta";
  }
  return {};
}

RuntimePlaces::RuntimePlaces(std::string cacheBase)
    : base_(std::move(cacheBase)), refusal_(CacheRefusal(base_)) {}

bool RuntimePlaces::Provide(int fd, const FileSpan& span, const PayloadHeader& header,
                            UnpackedFolder& out, std::string& why) {
  if (refusal_.empty()) {
    const std::string final = base_ + "/" + header.hash;
    if (HoldsPayload(final, header)) {
      // Marked as used now, so that it is not taken for one long unused.
      utimensat(AT_FDCWD, final.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
      out = {final, false};
      return true;
    }
    if (UnpackIntoCache(fd, span, header, base_, final, why)) {
      out = {final, false};
      return true;
    }
    if (why == kDamagedPayload) {
      return false;
    }
    refusal_ = why;
  }
  if (!told_) {
    std::fprintf(stderr, "ZUNTA: キャッシュを使いません（%s）。一時フォルダに展開します\n",
                 refusal_.c_str());
    told_ = true;
  }
  std::string whys = refusal_;
  for (const std::string& base : TemporaryBases()) {
    if (UnpackIntoTemporary(fd, span, header, base, out, why)) {
      return true;
    }
    if (why == kDamagedPayload) {
      return false;
    }
    whys += "; " + why;
  }
  why = whys;
  return false;
}
