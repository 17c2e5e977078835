#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// Writing a bound executable: checking its files and making its index text, and writing it whole.

// One file to bind, by its name without folder and its length in bytes.
struct BoundFileSize {
  QString name;
  uint64_t length = 0;
};

// Why a set of files cannot be bound.
enum class BoundRefusal {
  None,
  BadName,        // empty, holds a folder or "!", or cannot be written in CP932
  TooLittleData,  // the data area would be 10240 bytes or shorter
  IndexTooLong,   // the index text would exceed 10240 bytes
};

// The index text for the files in the given order, or why they cannot be bound.
struct BoundIndexPlan {
  std::string indexText;    // begin marker, index body, end marker; empty when refused
  uint64_t dataLength = 0;  // the files' bytes in all; also given when there are too few
  BoundRefusal refusal = BoundRefusal::None;
  QString problem;  // a message naming what is wrong; empty when not refused
};

// Checks the files in this order: every name, the data area's length, the index text's length;
// the first check that fails is the refusal.
BoundIndexPlan PlanBoundIndex(const std::vector<BoundFileSize>& files);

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
// Refused as PlanBoundIndex refuses.
BoundBuild BuildBoundExecutable(const std::string& kernel, const std::vector<BoundFile>& files);
