#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "runtime/ElfSections.h"
#include "runtime/Payload.h"

// Reading a payload from the program file and unpacking it, a piece at a time: the run-time is
// never held in memory whole. What is unpacked is checked against the checksums of its zstd
// frames, what is found unpacked against the hash the program holds.

// Why unpacking failed when the fault is the program's own, not the folder's.
inline constexpr std::string_view kDamagedPayload = "プログラムの中の実行環境が壊れています";

// The header and entry list of the payload at span of fd; false, why set, when it is damaged.
bool ReadPayload(int fd, const FileSpan& span, PayloadHeader& header, std::string& why);

// Receives the entries of a payload in list order as they are unpacked: Begin, then the entry's
// contents (a file's, a link's target) in pieces, then End. Returning false, why set, stops the
// unpacking.
class EntrySink {
 public:
  virtual ~EntrySink() = default;
  virtual bool Begin(const PayloadEntry& entry, std::string& why) = 0;
  virtual bool Piece(std::string_view bytes, std::string& why) = 0;
  virtual bool End(const PayloadEntry& entry, std::string& why) = 0;
};

// Decompresses the payload at span of fd into sink. False, why set, when the sink stopped or the
// compressed data is damaged or does not match the payload's hash (then the sink has been given
// what came before).
bool StreamEntries(int fd, const FileSpan& span, const PayloadHeader& header, EntrySink& sink,
                   std::string& why);

// Writes the payload's entries into folder, which exists, is empty and is the user's own,
// templates filled in for the folder named final (where folder will be renamed to), its frames
// unpacked side by side. False, why naming the file and the cause, when something cannot be
// written or the payload is damaged.
bool WriteEntries(int fd, const FileSpan& span, const PayloadHeader& header,
                  const std::string& folder, const std::string& final, std::string& why);

// True when folder holds the payload as unpacked there and nothing in it can have been changed by
// another user: every folder and file is the user's own and writable by nobody else, every entry
// is of its kind (no link in place of a file or folder), and the contents of the files and links
// are those the payload's hash names.
bool HoldsPayload(const std::string& folder, const PayloadHeader& header);

// True when a user other than this one may write what info describes: its others' write bit,
// or its group's unless the group is the user's private one (named by the user's own id, as
// systems that give each user a group of their own do, where a umask of 002 is usual).
bool OthersMayWrite(const struct stat& info);

// "path: " and the system's reason for the last failed call (errno).
std::string Failure(const std::string& path);

// Removes a folder and everything in it, following no links; nothing happens when it does not
// exist.
void RemoveTree(const std::string& folder);
