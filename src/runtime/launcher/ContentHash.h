#pragma once

#include <openssl/sha.h>

#include <string>
#include <string_view>

// The content hash of a payload, as the packer takes it: SHA-256 over the header with its hash
// field left as zeros, the entry list and then the contents of every file and link target in
// list order; its first kHashLength hex digits.
class ContentHash {
 public:
  ContentHash();
  void Add(std::string_view bytes);
  std::string Hex();

 private:
  SHA256_CTX context_;
};
