/*
 * Reads the kernel's bytes: the program file alone without payloads, else the program rewritten by
 * WithPayloadSections to carry each payload's contents; any failure returns its reason.
 */
#include "editor/compile/Kernel.h"

#include <string>
#include <vector>

#include "common/Files.h"
#include "runtime/ElfSections.h"

QString ReadKernel(const Kernel& kernel, QByteArray& bytes, QString& file) {
  file = kernel.program;
  QString why = ReadWholeFile(kernel.program, bytes);
  if (!why.isEmpty() || kernel.payloads.isEmpty()) {
    return why;
  }
  std::vector<std::string> payloads;
  for (const QString& payload : kernel.payloads) {
    QByteArray contents;
    why = ReadWholeFile(payload, contents);
    if (!why.isEmpty()) {
      file = payload;
      return why;
    }
    payloads.push_back(contents.toStdString());
  }
  std::string problem;
  const std::string carrying = WithPayloadSections(bytes.toStdString(), payloads, problem);
  // An empty result marks a failure; file then still names the program.
  if (carrying.empty()) {
    return QString::fromStdString(problem);
  }
  bytes = QByteArray(carrying.data(), static_cast<qsizetype>(carrying.size()));
  return QString();
}
