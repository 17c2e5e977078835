/*
 * Tells whether a folder may hold programs that the user then runs, and returns a reason text for
 * refusal or an empty string for acceptance. UntrustedAbove resolves the path and checks it and
 * every folder above it with OthersReach, allowing sticky folders. NotPrivate refuses links and
 * foreign folders before the same check, allowing no sticky folders. RunningRefused checks only
 * the noexec mount flag.
 */
#include "runtime/launcher/FolderTrust.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "runtime/launcher/Unpack.h"

namespace {

// Why the folder of info at path may hold what another user put there; empty when it cannot.
std::string OthersReach(const std::string& path, const struct stat& info, bool stickyAllowed) {
  if (!S_ISDIR(info.st_mode)) {
    return path + " はフォルダではありません";
  }
  // Folders that root owns pass here as well as the user's own.
  if (info.st_uid != geteuid() && info.st_uid != 0) {
    return path + " は他のユーザーのフォルダです";
  }
  // The sticky bit excuses writable folders only when the caller allows it, which only
  // UntrustedAbove does.
  if (OthersMayWrite(info) && !(stickyAllowed && (info.st_mode & S_ISVTX) != 0)) {
    return path + " は他のユーザーも書き込めます";
  }
  return {};
}

}  // namespace

std::string UntrustedAbove(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) {
    return Failure(path);
  }
  const std::string folder = resolved;
  // For example, with "/home/a" the loop checks "/home/a", then "/home" (rfind gives 5), then "/"
  // (rfind gives 0, which is mapped to "/"), and stops after that.
  for (size_t end = folder.size();; end = folder.rfind('/', end - 1)) {
    const std::string part = end == 0 ? "/" : folder.substr(0, end);
    struct stat info {};
    if (stat(part.c_str(), &info) != 0) {
      return Failure(part);
    }
    const std::string why = OthersReach(part, info, true);
    if (!why.empty()) {
      return why;
    }
    if (end == 0) {
      return {};
    }
  }
}

std::string NotPrivate(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    return Failure(path);
  }
  if (S_ISLNK(info.st_mode)) {
    return path + " はシンボリックリンクです";
  }
  // This check refuses folders that root owns, even though OthersReach would accept them.
  if (S_ISDIR(info.st_mode) && info.st_uid != geteuid()) {
    return path + " は他のユーザーのフォルダです";
  }
  return OthersReach(path, info, false);
}

std::string RunningRefused(const std::string& path) {
  struct statvfs info {};
  if (statvfs(path.c_str(), &info) != 0) {
    return Failure(path);
  }
  if ((info.f_flag & ST_NOEXEC) != 0) {
    return path + " はプログラムを実行できないファイルシステム (noexec) にあります";
  }
  return {};
}
