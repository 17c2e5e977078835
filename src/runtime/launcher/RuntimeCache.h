#pragma once

#include <string>

#include "runtime/launcher/Unpack.h"

// Where the payloads of a carrying program are unpacked: once per user, into the cache folder
// named by the payload's content hash; where the cache cannot be written, cannot be trusted or
// cannot run programs, into a private temporary folder of this start alone.

struct UnpackedFolder {
  std::string folder;
  bool temporary = false;  // to be removed when the program has ended
};

// The cache folder of unpacked payloads: $XDG_CACHE_HOME/zunta when that is an absolute path,
// else $HOME/.cache/zunta; empty when neither can be named.
std::string CacheBase();

class RuntimePlaces {
 public:
  // cacheBase as CacheBase names it. The cache is used only when the folders above it belong to
  // the user or root and nobody else can write them (or only sticky ones), when it is the user's
  // own private folder, not a link, and when its file system lets programs run.
  explicit RuntimePlaces(std::string cacheBase);

  // The payload unpacked. An earlier unpack in the cache is used when it holds the payload
  // unchanged (see HoldsPayload). Otherwise the payload is unpacked into a folder of this
  // process beside it and renamed into place, so that a half unpacked folder never carries the
  // hash: another start that renamed its own first wins, a damaged folder is moved aside and
  // removed, the folders of starts that were interrupted are removed, and so are payload folders
  // that no start has used for 60 days. Every start from the cache marks its folder as used.
  // Without a usable cache, the payload goes into a new private folder under the first of
  // $TMPDIR, /tmp, $XDG_RUNTIME_DIR, /dev/shm and /var/tmp that can be trusted, can run programs
  // and has room; the reason the cache was passed over is told once on standard error. The
  // temporary folders of earlier starts that no process holds any more are removed there.
  // False, why saying what failed where, when nothing works or the payload is damaged.
  bool Provide(int fd, const FileSpan& span, const PayloadHeader& header, UnpackedFolder& out,
               std::string& why);

 private:
  std::string base_;
  std::string refusal_;  // why the cache is not used; empty while it is
  bool told_ = false;
};
