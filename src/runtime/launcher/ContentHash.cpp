#include "runtime/launcher/ContentHash.h"

#include "runtime/Payload.h"

// The plain SHA-256 calls are what a static program can link without OpenSSL's provider
// machinery; they use the processor's SHA instructions where it has them.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

ContentHash::ContentHash() {
  SHA256_Init(&context_);
}

void ContentHash::Add(std::string_view bytes) {
  SHA256_Update(&context_, bytes.data(), bytes.size());
}

std::string ContentHash::Hex() {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256_Final(digest, &context_);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char byte : digest) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0xf]);
  }
  return hex.substr(0, kHashLength);
}
