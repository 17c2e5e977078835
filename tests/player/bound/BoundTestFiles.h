#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// Files that the tests of bound executables build.

// One piece an ELF header table describes: a segment or a section.
struct ElfPiece {
  uint32_t type;
  uint64_t offset;
  uint64_t length;
};

// An ELF file: the file header, the program header table right behind it, the section header
// table at sectionTable (when there are sections), zero bytes up to fileLength.
struct ElfLayout {
  bool wide = true;  // 64-bit
  bool bigEndian = false;
  std::vector<ElfPiece> segments;
  std::vector<ElfPiece> sections;
  uint64_t sectionTable = 0;
  uint64_t fileLength = 0;
};
std::string MakeElf(const ElfLayout& layout);

// A small ELF kernel of length bytes with one loadable segment over all of it.
std::string SmallKernel(uint64_t length = 4096);

// Writes bytes to path, executable when asked; fails the test when it cannot.
void WriteTestFile(const QString& path, const std::string& bytes, bool executable = false);
