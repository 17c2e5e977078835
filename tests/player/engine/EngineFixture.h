#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "common/Cp932.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "player/engine/Interpreter.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"
#include "player/engine/ScriptFile.h"
#include "player/presentation/Form2.h"

// A fresh player state, a novel folder and a Windows folder of their own, and the main window.
class EngineTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QDir(folder_.path()).mkpath(QStringLiteral("novel"));
    QDir(folder_.path()).mkpath(QStringLiteral("windows"));
    SetNovelFolder(NovelPath());
    qputenv("ZUNTA_WINDOWS_DIR", WindowsPath().toUtf8());
    State() = PlayerState{};
    window_ = std::make_unique<Form2>();
  }

  void TearDown() override {
    window_.reset();
    qunsetenv("ZUNTA_WINDOWS_DIR");
  }

  QString NovelPath() const { return folder_.path() + QStringLiteral("/novel"); }
  QString WindowsPath() const { return folder_.path() + QStringLiteral("/windows"); }

  // Writes a script file into the novel folder as CP932 with CR LF line ends.
  void WriteScript(const QString& name, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
      text += line + QStringLiteral("\r\n");
    }
    ASSERT_TRUE(WriteWholeFile(NovelPath() + u'/' + name, EncodeCp932(text)).isEmpty());
  }

  // Plays lines as the script "top.txt" until the main loop ends. A last line jumping to 5000
  // ends the loop there, before the end command that stands behind every file.
  void Play(QStringList lines) {
    lines.append(QStringLiteral("<Jump to:5000:>"));
    WriteScript(QStringLiteral("top.txt"), lines);
    LoadScriptFile(QStringLiteral("top.txt"), 1);
    MainLoop();
  }

  // The letters appended to string variable 1 by trace lines, in the order they ran.
  static QString Trace() { return State().StrFlags[1]; }
  // A line that appends letter to the trace.
  static QString Mark(const QString& letter) {
    return QStringLiteral("<AutoSetStr:1:%StrFlag01%") + letter + QStringLiteral(":>");
  }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<Form2> window_;
};
