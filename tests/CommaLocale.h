#pragma once

#include <locale.h>

#include <QProcess>
#include <QTemporaryDir>
#include <string>

// A desktop locale whose decimal separator is a comma (German), compiled into a folder of the
// test's own so that the machine need not have it, and the process's locale while this lives.
class CommaLocale {
 public:
  CommaLocale() {
    QProcess::execute(QStringLiteral("localedef"),
                      {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                       QStringLiteral("UTF-8"), folder_.filePath(QStringLiteral("de_DE.UTF-8"))});
    qputenv("LOCPATH", folder_.path().toLocal8Bit());
    previous_ = setlocale(LC_ALL, nullptr);
    setlocale(LC_ALL, "de_DE.UTF-8");
  }
  ~CommaLocale() {
    setlocale(LC_ALL, previous_.c_str());
    qunsetenv("LOCPATH");
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // Whether the C library now writes and reads numbers with a comma.
  static bool Active() { return std::string(localeconv()->decimal_point) == ","; }

 private:
  QTemporaryDir folder_;
  std::string previous_;
};
