#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/Cp932.h"
#include "common/Files.h"
#include "platform/Folders.h"
#include "player/PlayerWindow.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"

// The player as play starts: a fresh state and fresh surfaces, the main window shown, and a
// novel folder and a Windows folder of the test's own.
class PlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QDir(folder_.path()).mkpath(QStringLiteral("novel"));
    QDir(folder_.path()).mkpath(QStringLiteral("windows"));
    SetNovelFolder(NovelPath());
    qputenv("ZUNTA_WINDOWS_DIR", WindowsPath().toUtf8());
    State() = PlayerState{};
    Surfaces() = DisplaySurfaces{};
    window_ = std::make_unique<PlayerWindow>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    PreparePlay();
  }

  void TearDown() override {
    window_.reset();
    qunsetenv("ZUNTA_WINDOWS_DIR");
  }

  QString NovelPath() const { return folder_.path() + QStringLiteral("/novel"); }
  QString WindowsPath() const { return folder_.path() + QStringLiteral("/windows"); }
  PlayerWindow* Window() { return window_.get(); }

  // Writes a script file into the novel folder as CP932 with CR LF line ends.
  void WriteScript(const QString& name, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
      text += line + QStringLiteral("\r\n");
    }
    ASSERT_TRUE(WriteWholeFile(NovelPath() + u'/' + name, EncodeCp932(text)).isEmpty());
  }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<PlayerWindow> window_;
};
