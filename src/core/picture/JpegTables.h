#pragma once

#include <string_view>

// Whether every Huffman table that a JPEG file defines holds at most 256 codes, as a table can.
// stb_image as Debian ships it writes a table's codes into room for 256 without checking, so a
// file that says more is refused before it is decoded. Bytes that are no JPEG file pass.
bool HuffmanTablesFit(std::string_view bytes);
