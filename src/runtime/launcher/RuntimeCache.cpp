#include "runtime/launcher/RuntimeCache.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr std::string_view kPartEnding = ".part";
constexpr std::string_view kAsideEnding = ".aside";
// Payload folders that no start has used for this many days are removed when another is
// unpacked.
constexpr long kUnusedDays = 60;

// Makes folder and the folders above it; false, why set, when it cannot.
bool MakeFolders(const std::string& folder, std::string& why) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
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

// Removes what is no longer needed beside the payload folders: the folders of starts that no
// longer run, and payload folders long unused.
void RemoveLeftovers(const std::string& base) {
  DIR* folder = opendir(base.c_str());
  if (folder == nullptr) {
    return;
  }
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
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
  closedir(folder);
}

// Unpacks contents into the cache folder final; false, why set, when the cache cannot be
// written.
bool UnpackIntoCache(const std::string& contents, const PayloadHeader& header,
                     const std::string& base, const std::string& final, std::string& why) {
  if (!MakeFolders(base, why)) {
    return false;
  }
  RemoveLeftovers(base);
  const std::string part = OwnFolder(base, header.hash, kPartEnding);
  RemoveTree(part);
  if (mkdir(part.c_str(), 0755) != 0) {
    why = Failure(part);
    return false;
  }
  if (!WriteEntries(header, contents, part, final, why)) {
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

bool ProvidePayload(int fd, const FileSpan& span, const PayloadHeader& header,
                    const std::string& cacheBase, UnpackedFolder& out, std::string& why) {
  const std::string final = cacheBase + "/" + header.hash;
  if (!cacheBase.empty() && HoldsPayload(final, header)) {
    // Marked as used now, so that it is not taken for one long unused.
    utimensat(AT_FDCWD, final.c_str(), nullptr, 0);
    out = {final, false};
    return true;
  }
  std::string contents;
  if (!Decompress(fd, span, header, contents, why)) {
    return false;
  }
  std::string cacheWhy =
      "キャッシュのフォルダがありません（$XDG_CACHE_HOME も $HOME もありません）";
  if (!cacheBase.empty() && UnpackIntoCache(contents, header, cacheBase, final, cacheWhy)) {
    out = {final, false};
    return true;
  }
  const char* temporary = std::getenv("TMPDIR");
  std::string folder =
      std::string(temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp") + "/zunta-" +
      header.hash.substr(0, 8) + "-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    why = cacheWhy + "; " + Failure(folder);
    return false;
  }
  if (!WriteEntries(header, contents, folder, folder, why)) {
    RemoveTree(folder);
    why = cacheWhy + "; " + why;
    return false;
  }
  out = {folder, true};
  return true;
}
