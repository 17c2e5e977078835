#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <string>

// A folder whose disk can be filled up: a 64 KiB tmpfs mounted on it where the tests may mount
// (as root), else the folder as it is, and Fill then limits the size of any file the process
// writes (the system then refuses a write as too large instead of the disk as full).
class FullDisk {
 public:
  // Room left by Fill.
  static constexpr size_t kRoom = 8 * 1024;

  // Mounts on folder, or on a temporary folder of its own when none is given.
  explicit FullDisk(const QString& folder = QString())
      : path_(folder.isEmpty() ? own_.emplace().path() : folder) {
    mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, "size=64k") == 0;
  }
  ~FullDisk() {
    if (mounted_) {
      ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    } else if (limited_) {
      ::setrlimit(RLIMIT_FSIZE, &previous_);
    }
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // Leaves room for kRoom bytes more.
  void Fill() {
    if (mounted_) {
      struct statvfs disk {};
      ::statvfs(QFile::encodeName(path_).constData(), &disk);
      const qint64 free = static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_bsize);
      QFile filler(path_ + QStringLiteral("/.filler"));
      filler.open(QIODevice::WriteOnly);
      filler.write(QByteArray(free - static_cast<qint64>(kRoom), '\0'));
      return;
    }
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = kRoom;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    limited_ = true;
  }

  // The folder, ending in "/".
  QString Path() const { return path_ + u'/'; }

  // Bytes more than the room Fill leaves, yet few enough to sit in a write buffer until the
  // file is closed, where a careless writer misses the failure.
  static std::string TooMuch() { return std::string(12000, 'x'); }

  // The message a filled folder gives for a write that does not fit.
  QString Reason() const {
    return mounted_ ? QStringLiteral("ディスクがいっぱいです。")
                    : QStringLiteral("ファイルが大きすぎます。");
  }

 private:
  std::optional<QTemporaryDir> own_;
  QString path_;
  bool mounted_ = false;
  bool limited_ = false;
  rlimit previous_{};
};
