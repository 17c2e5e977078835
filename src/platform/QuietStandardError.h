#pragma once

// While it exists, whatever the process writes to standard error goes nowhere: for libraries that
// print their own diagnostics where the program reports the problem itself, once.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;  // the real standard error; -1 when it could not be kept
};
