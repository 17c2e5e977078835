#pragma once

#include <QFile>
#include <cstdint>
#include <optional>

// The length of the program image that an ELF file's headers describe: the furthest end of the
// file header, the program and section header tables, every segment's file bytes and every
// section that occupies file bytes. Bytes appended behind the image do not count. Nothing when
// the file is no ELF file or its headers point outside it.
std::optional<uint64_t> ElfImageLength(QFile& file);
