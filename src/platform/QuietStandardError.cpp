/*
 * Points descriptor 2 at /dev/null while the object lives and puts back a kept duplicate
 * afterwards. Buffered output is flushed first, so it lands where it was written.
 */
#include "platform/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

QuietStandardError::QuietStandardError() {
  std::cerr.flush();
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // On any failure saved_ becomes -1, so the destructor does nothing and standard error stays as
  // it was.
  if (saved_ < 0 || nowhere < 0 || dup2(nowhere, STDERR_FILENO) < 0) {
    if (saved_ >= 0) {
      close(saved_);
    }
    saved_ = -1;
  }
  if (nowhere >= 0) {
    close(nowhere);
  }
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) {
    return;
  }
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}
