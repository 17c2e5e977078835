#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Whether the open file is still the one the path names: a holder that released the lock removed
// the file, and a process that opened it just before then holds a lock on nothing.
bool StillNamedBy(int descriptor, const QByteArray& path) {
  struct stat opened {};
  struct stat named {};
  return fstat(descriptor, &opened) == 0 && stat(path.constData(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

FileLock::~FileLock() {
  Release();
}

FileLock::Outcome FileLock::TryLock(const QString& path) {
  Release();
  problem_.clear();
  const QByteArray name = path.toLocal8Bit();
  for (;;) {
    const int descriptor = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
      problem_ = QString::fromLocal8Bit(std::strerror(errno));
      return Outcome::Failed;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(descriptor);
      if (error == EWOULDBLOCK) {
        return Outcome::HeldElsewhere;
      }
      problem_ = QString::fromLocal8Bit(std::strerror(error));
      return Outcome::Failed;
    }
    if (StillNamedBy(descriptor, name)) {
      descriptor_ = descriptor;
      path_ = path;
      return Outcome::Taken;
    }
    close(descriptor);
  }
}

void FileLock::Release() {
  if (descriptor_ < 0) {
    return;
  }
  // Removed while still held, so that nobody takes the lock on a file that is going away.
  unlink(path_.toLocal8Bit().constData());
  close(descriptor_);
  descriptor_ = -1;
  path_.clear();
}
