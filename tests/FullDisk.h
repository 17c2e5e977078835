#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <string>

// A folder with room for 8 KiB more: a 64 KiB tmpfs mounted on it and mostly filled where the
// tests may mount (as root), else an ordinary folder while the process may write no file longer
// than 8 KiB (the system then refuses the write as too large instead of the disk as full).
class FullDisk {
 public:
  static constexpr size_t kRoom = 8 * 1024;

  FullDisk() {
    const std::string path = folder_.path().toStdString();
    mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (mounted_) {
      QFile filler(folder_.filePath(QStringLiteral(".filler")));
      filler.open(QIODevice::WriteOnly);
      filler.write(QByteArray(56 * 1024, '\0'));
    } else {
      std::signal(SIGXFSZ, SIG_IGN);
      ::getrlimit(RLIMIT_FSIZE, &previous_);
      rlimit limit = previous_;
      limit.rlim_cur = kRoom;
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
  }
  ~FullDisk() {
    if (mounted_) {
      ::umount2(folder_.path().toStdString().c_str(), MNT_DETACH);
    } else {
      ::setrlimit(RLIMIT_FSIZE, &previous_);
    }
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // The folder, ending in "/".
  QString Path() const { return folder_.path() + u'/'; }

  // Whether the disk itself fills up (a mounted tmpfs).
  bool Mounted() const { return mounted_; }

  // Bytes more than the folder can take, yet few enough to sit in a write buffer until the file
  // is closed, where a careless writer misses the failure.
  static std::string TooMuch() { return std::string(12000, 'x'); }

  // The message the full folder gives for a write that does not fit.
  QString Reason() const {
    return mounted_ ? QStringLiteral("ディスクがいっぱいです。")
                    : QStringLiteral("ファイルが大きすぎます。");
  }

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
  rlimit previous_{};
};
