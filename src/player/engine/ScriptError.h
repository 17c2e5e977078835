#pragma once

#include <QString>
#include <stdexcept>

// A fault of the script (a file that cannot be opened, a variable number out of range, ...).
// It stops play; the main loop adds the script file and line to the problem.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const QString& problem)
      : std::runtime_error(problem.toStdString()), problem_(problem) {}
  const QString& problem() const { return problem_; }

 private:
  QString problem_;
};
