#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/FileLock.h"

namespace {

class FileLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  QString Path() const { return folder_.filePath(QStringLiteral(".lock")); }

  QTemporaryDir folder_;
};

// The system holds the lock for each open of the file, so a second lock in the same process
// stands for another process.
TEST_F(FileLockTest, OneHolderAtATimeAndTheFileGoesWithTheLock) {
  FileLock first;
  FileLock second;
  ASSERT_EQ(first.TryLock(Path()), FileLock::Outcome::Taken);
  EXPECT_TRUE(QFile::exists(Path()));
  EXPECT_EQ(second.TryLock(Path()), FileLock::Outcome::HeldElsewhere);
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_FALSE(QFile::exists(Path()));
  EXPECT_EQ(second.TryLock(Path()), FileLock::Outcome::Taken);
}

// A file left where the lock goes (by a program that was killed, or of whatever contents) is no
// lock: only a running holder is.
TEST_F(FileLockTest, AFileLeftBehindStopsNobody) {
  for (const char* contents : {"", "1\nzunta\nhost\n", "not a lock at all"}) {
    QFile left(Path());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(contents);
    left.close();
    FileLock lock;
    EXPECT_EQ(lock.TryLock(Path()), FileLock::Outcome::Taken) << contents;
    lock.Release();
  }
}

TEST_F(FileLockTest, AFolderThatIsNotThereFailsWithTheReason) {
  FileLock lock;
  EXPECT_EQ(lock.TryLock(folder_.filePath(QStringLiteral("missing/.lock"))),
            FileLock::Outcome::Failed);
  EXPECT_FALSE(lock.Problem().isEmpty());
  EXPECT_FALSE(lock.Held());
}

}  // namespace
