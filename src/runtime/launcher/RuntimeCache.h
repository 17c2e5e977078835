#pragma once

#include <string>

#include "runtime/launcher/Unpack.h"

// Where the payloads of a carrying program are unpacked: once per user, into the cache folder
// named by the payload's content hash; where no cache can be written, into a temporary folder
// of this start alone.

struct UnpackedFolder {
  std::string folder;
  bool temporary = false;  // to be removed when the program has ended
};

// The cache folder of unpacked payloads: $XDG_CACHE_HOME/zunta when that is an absolute path,
// else $HOME/.cache/zunta; empty when neither can be named.
std::string CacheBase();

// The payload unpacked. An earlier unpack under cacheBase is used when it holds every entry.
// Otherwise the payload is unpacked into a folder of this process beside it and renamed into
// place, so that a half unpacked folder never carries the hash: another start that renamed its
// own first wins, a damaged folder is moved aside and removed, the folders of starts that were
// interrupted are removed, and so are payload folders that no start has used for 60 days. Every
// start from the cache marks its folder as used. When the cache cannot be written (no such folder,
// no permission, a full disk), the payload is unpacked into a new folder under $TMPDIR (or /tmp).
// False, why saying what failed where, when neither works or the payload is damaged.
bool ProvidePayload(int fd, const FileSpan& span, const PayloadHeader& header,
                    const std::string& cacheBase, UnpackedFolder& out, std::string& why);
