#pragma once

#include <QString>

// A lock that the system holds for the process on a file: it goes with the process however the
// process ends, so a lock left behind by a program that was killed stops nobody. The file itself
// is only the lock's place; it is made when taken and removed when released.
class FileLock {
 public:
  enum class Outcome {
    Taken,          // this process holds the lock now
    HeldElsewhere,  // another running process holds it
    Failed,         // the file cannot be made or locked; Problem() says why
  };

  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock on the file at path, making the file when it is not there. A lock already held
  // is released first.
  Outcome TryLock(const QString& path);
  // Removes the file and lets the lock go; does nothing when no lock is held.
  void Release();

  bool Held() const { return descriptor_ >= 0; }
  const QString& Path() const { return path_; }
  // Why the last TryLock failed.
  const QString& Problem() const { return problem_; }

 private:
  int descriptor_ = -1;
  QString path_;
  QString problem_;
};
