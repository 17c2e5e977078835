#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Payload sections of a 64-bit little-endian ELF program: sections of type kPayloadSectionType,
// nameless, outside every segment. Being sections, they count as part of the program image, so
// bound data appended behind the program still starts where the image ends.

struct FileSpan {
  uint64_t offset = 0;
  uint64_t size = 0;
};

// The payload sections of the program open as fd, in section table order; why is set, and
// nothing returned, when the file is no such ELF program or a section lies outside it.
std::vector<FileSpan> PayloadSections(int fd, std::string& why);

// elf with each of payloads added as a payload section behind its contents, followed by its
// section header table (the table must end the file, as a linker writes it). Empty, why set,
// when elf is no such ELF program.
std::string WithPayloadSections(const std::string& elf, const std::vector<std::string>& payloads,
                                std::string& why);
