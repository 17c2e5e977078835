/*
 * Checks that FolderOfPath and FileNameOfPath split a path after its last slash or backslash. The
 * folder part keeps that separator, and any backslash in it comes back as a slash.
 */
#include <gtest/gtest.h>

#include "editor/project/PathNames.h"

namespace {

struct PathCase {
  const char* path;
  const char* folder;
  const char* name;
};

class PathNamesTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathNamesTest, SplitsAtTheLastSeparator) {
  const PathCase& c = GetParam();
  EXPECT_EQ(FolderOfPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder));
  EXPECT_EQ(FileNameOfPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.name));
}

// A path with no separator has an empty folder, and "/x" keeps "/" as its folder; Japanese names
// split like any others.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathNamesTest,
    testing::Values(PathCase{"/home/a/novel/top.txt", "/home/a/novel/", "top.txt"},
                    PathCase{"top.txt", "", "top.txt"}, PathCase{"/home/a/novel/", "", ""},
                    PathCase{"C:\\ZUNTAProjects\\Untitled.QRX", "C:/ZUNTAProjects/",
                             "Untitled.QRX"},
                    PathCase{"a\\b/c.gif", "a/b/", "c.gif"}, PathCase{"/x", "/", "x"},
                    PathCase{"", "", ""},
                    PathCase{"/home/ノベル/画像.bmp", "/home/ノベル/", "画像.bmp"}));

}  // namespace
