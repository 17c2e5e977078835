/*
 * Reads and writes whole files at the level of POSIX descriptors. RegularFileReader opens without
 * blocking and checks on the opened descriptor that it is a regular file before reading;
 * ReplacingFile is used as Open, then Write or TruncateTo, then Commit, and its destructor closes
 * and removes any temporary file not committed. Every failure comes back as a text from
 * SystemErrorText or a fixed message, and an empty text means success.
 */
#include "common/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

// The path as the system takes it; empty when the path holds a NUL character, which names no
// file.
QByteArray SystemPath(const QString& path) {
  // The C functions would cut such a path at the NUL and reach a different name.
  if (path.contains(QChar(u'\0'))) {
    return QByteArray();
  }
  return QFile::encodeName(path);
}

QString NoFileNamed() {
  return QStringLiteral("ファイル名がありません。");
}

QString NotRegular() {
  return QStringLiteral("通常のファイルではありません（フォルダ、FIFO、デバイスなど）。");
}

}  // namespace

QString SystemErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return QStringLiteral("ディスクがいっぱいです。");
    case EDQUOT:
      return QStringLiteral("ディスクの使用量の上限を超えました。");
    case EFBIG:
      return QStringLiteral("ファイルが大きすぎます。");
    case ENOENT:
      return QStringLiteral("ファイルまたはフォルダがありません。");
    case ENOTDIR:
      return QStringLiteral("パスの途中にフォルダでないものがあります。");
    case EISDIR:
      return QStringLiteral("フォルダです。");
    case EACCES:
    case EPERM:
      return QStringLiteral("アクセスが許可されていません。");
    case EROFS:
      return QStringLiteral("読み取り専用の場所です。");
    case ENAMETOOLONG:
      return QStringLiteral("ファイル名が長すぎます。");
    case ELOOP:
      return QStringLiteral("シンボリックリンクが多すぎます。");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("開いているファイルが多すぎます。");
    case ENOMEM:
      return QStringLiteral("メモリが足りません。");
    case EBUSY:
    case ETXTBSY:
      return QStringLiteral("ファイルが使用中です。");
    case EIO:
      return QStringLiteral("入出力エラーが起きました。");
    case EXDEV:
      return QStringLiteral("別のディスクへは名前を変えられません。");
    default:
      // Any other error number is shown with the system's own text for it.
      return QStringLiteral("システムエラーです（%1）。")
          .arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

std::optional<std::string> ReadWholeFile(const QString& path) {
  QByteArray bytes;
  // The second overload returns an empty text only on success.
  if (!ReadWholeFile(path, bytes).isEmpty()) {
    return std::nullopt;
  }
  return bytes.toStdString();
}

QString ReadWholeFile(const QString& path, QByteArray& bytes) {
  RegularFileReader file;
  QString why = file.Open(path);
  if (!why.isEmpty()) {
    return why;
  }
  QByteArray read;
  char buffer[64 * 1024];
  // Ends at 0 for the end of the file or -1 with why set.
  for (qint64 count; (count = file.Read(buffer, sizeof buffer, &why)) > 0;) {
    read.append(buffer, count);
  }
  // On failure bytes keeps what the caller had in it.
  if (why.isEmpty()) {
    bytes = std::move(read);
  }
  return why;
}

RegularFileReader::~RegularFileReader() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

QString RegularFileReader::Open(const QString& path) {
  const QByteArray systemPath = SystemPath(path);
  if (systemPath.isEmpty()) {
    return NoFileNamed();
  }
  const int descriptor =
      ::open(systemPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    return SystemErrorText(errno);
  }
  struct stat status {};
  // Checking the opened descriptor, not the path, tests the very file that will be read.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return NotRegular();
  }
  descriptor_ = descriptor;
  return QString();
}

qint64 RegularFileReader::Read(char* buffer, qint64 size, QString* why) {
  // Retries only when a signal interrupted the read.
  for (;;) {
    const ssize_t count = ::read(descriptor_, buffer, static_cast<size_t>(size));
    if (count >= 0) {
      return count;
    }
    if (errno != EINTR) {
      *why = SystemErrorText(errno);
      return -1;
    }
  }
}

QString RegularFileReader::HandTo(QFile& file) {
  if (!file.open(descriptor_, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    return file.errorString();
  }
  // QFile now closes the descriptor, so the destructor must not.
  descriptor_ = -1;
  return QString();
}

ReplacingFile::ReplacingFile(QString target) : target_(std::move(target)) {}

ReplacingFile::~ReplacingFile() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
  // temporary_ is cleared only by a successful Commit.
  if (!temporary_.isEmpty()) {
    ::unlink(QFile::encodeName(temporary_).constData());
  }
}

QString ReplacingFile::Open() {
  const QByteArray target = SystemPath(target_);
  // A path ending in "/" names a folder, not a file.
  if (target.isEmpty() || target_.endsWith(u'/')) {
    return NoFileNamed();
  }
  struct stat status {};
  // A missing target is accepted; the rename will create it.
  if (::stat(target.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return NotRegular();
  }
  // A short name of its own, so that a target name near the system's limit still gets one.
  QByteArray pattern = QFile::encodeName(QFileInfo(target_).absolutePath()) + "/.zunta-XXXXXX";
  // mkostemp creates the file exclusively and writes the chosen name over the X's in pattern.
  descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor_ < 0) {
    return SystemErrorText(errno);
  }
  temporary_ = QFile::decodeName(pattern);
  size_ = 0;
  return QString();
}

QString ReplacingFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    // A write of zero bytes for a non-empty request is treated as a full disk.
    if (count <= 0) {
      return SystemErrorText(count < 0 ? errno : ENOSPC);
    }
    bytes.remove_prefix(static_cast<size_t>(count));
    size_ += count;
  }
  return QString();
}

QString ReplacingFile::TruncateTo(qint64 size) {
  // Moving the offset to the new end makes the next Write continue there instead of leaving a gap.
  if (::ftruncate(descriptor_, size) != 0 || ::lseek(descriptor_, size, SEEK_SET) != size) {
    return SystemErrorText(errno);
  }
  size_ = size;
  return QString();
}

QString ReplacingFile::Commit(Durability durability, std::optional<unsigned> permissions) {
  const QByteArray target = QFile::encodeName(target_);
  if (!permissions) {
    struct stat status {};
    if (::stat(target.constData(), &status) == 0) {
      // Keeps the target's permission bits, special bits included.
      permissions = status.st_mode & 07777;
    } else {
      // The mask can only be read by setting it, so it is set and at once restored; mask 022 gives
      // 0644.
      const mode_t mask = ::umask(0);
      ::umask(mask);
      permissions = 0666 & ~mask;
    }
  }
  if (::fchmod(descriptor_, *permissions) != 0 ||
      (durability == Durability::Synced && ::fdatasync(descriptor_) != 0)) {
    return SystemErrorText(errno);
  }
  // Cleared before closing, so the destructor never closes it a second time even if close fails.
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0 ||
      ::rename(QFile::encodeName(temporary_).constData(), target.constData()) != 0) {
    // temporary_ stays set here, so the destructor removes the temporary file.
    return SystemErrorText(errno);
  }
  temporary_.clear();
  return QString();
}

QString WriteWholeFile(const QString& path, const std::string& bytes) {
  ReplacingFile file(path);
  QString why = file.Open();
  if (why.isEmpty()) {
    why = file.Write(bytes);
  }
  if (why.isEmpty()) {
    why = file.Commit(ReplacingFile::Durability::Synced);
  }
  return why;
}

QString AppendToFile(const QString& path, std::string_view bytes) {
  const QByteArray systemPath = SystemPath(path);
  if (systemPath.isEmpty()) {
    return NoFileNamed();
  }
  const int descriptor =
      ::open(systemPath.constData(),
             O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0) {
    // A FIFO without a reader fails this write-only, non-blocking open with ENXIO.
    return errno == ENXIO ? NotRegular() : SystemErrorText(errno);
  }
  struct stat status {};
  QString why;
  // A non-regular file gets no bytes, but its descriptor is still closed below.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    why = NotRegular();
  }
  while (why.isEmpty() && !bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      why = SystemErrorText(count < 0 ? errno : ENOSPC);
      break;
    }
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  ::close(descriptor);
  return why;
}

void DeleteFileQuietly(const QString& path) {
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
  QFile::remove(path);
}

QString CopyWholeFile(const QString& source, const QString& target) {
  QByteArray bytes;
  QString why = ReadWholeFile(source, bytes);
  if (!why.isEmpty()) {
    return QStringLiteral("ファイル「%1」を読み込めません。\n%2").arg(ShortName(source), why);
  }
  // Going through WriteWholeFile leaves the target as it was unless every byte was written.
  why = WriteWholeFile(target, bytes.toStdString());
  if (!why.isEmpty()) {
    return QStringLiteral("ファイル「%1」を「%2」にコピーできません。\n%3")
        .arg(ShortName(source), ShortName(target), why);
  }
  return QString();
}

QString ShortName(const QString& name) {
  constexpr qsizetype kLongest = 80;
  if (name.size() <= kLongest) {
    return name;
  }
  // 39 characters from each end plus "…" make 79; a 100-character name keeps its first and last
  // 39.
  constexpr qsizetype kKept = (kLongest - 1) / 2;
  QString head = name.left(kKept);
  QString tail = name.right(kKept);
  // Drops a lone half of a surrogate pair at the cut, so no character is split; the result may be
  // shorter.
  if (head.back().isHighSurrogate()) {
    head.chop(1);
  }
  if (tail.front().isLowSurrogate()) {
    tail.remove(0, 1);
  }
  return head + QChar(u'…') + tail;
}
