#pragma once

#include <QString>
#include <string>
#include <vector>

// Writing a whole bound executable.

// One file to bind: its name without folder, and its contents.
struct BoundFile {
  QString name;
  std::string contents;
};

// The bound executable, or why it cannot be built.
struct BoundBuild {
  std::string executable;
  QString problem;  // empty when executable holds the result
};

// The kernel, the index text of the files in the given order, then each file's stored contents.
// Refused when a name is empty, holds a folder or "!", or cannot be written in CP932; when the
// index text would exceed 10240 bytes; and when the data area would be 10240 bytes or shorter.
BoundBuild BuildBoundExecutable(const std::string& kernel, const std::vector<BoundFile>& files);
