#pragma once

#include <string>

#include "runtime/ElfSections.h"
#include "runtime/Payload.h"

// Reading a payload from the program file and unpacking it into a folder.

// The header and entry list of the payload at span of fd; false, why set, when it is damaged.
bool ReadPayload(int fd, const FileSpan& span, PayloadHeader& header, std::string& why);

// The contents of every file and link target, in list order; false, why set, when the
// compressed data is damaged.
bool Decompress(int fd, const FileSpan& span, const PayloadHeader& header, std::string& contents,
                std::string& why);

// Writes the payload's entries into folder, which exists and is empty, templates filled in for
// the folder named final (where folder will be renamed to). False, why naming the file and the
// cause, when something cannot be written.
bool WriteEntries(const PayloadHeader& header, const std::string& contents,
                  const std::string& folder, const std::string& final, std::string& why);

// True when folder holds every entry of the payload as unpacked: folders, links and files of the
// listed sizes.
bool HoldsPayload(const std::string& folder, const PayloadHeader& header);

// "path: " and the system's reason for the last failed call (errno).
std::string Failure(const std::string& path);

// Removes a folder and everything in it; nothing happens when it does not exist.
void RemoveTree(const std::string& folder);
