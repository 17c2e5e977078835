#pragma once

#include <QListView>
#include <QTest>
#include <memory>

#include "ModalScript.h"
#include "common/Cp932.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/ProjectFixture.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/StartDialog.h"

// A project in a temporary folder ("novel/p.QRX" listing the names given), the editor's data
// folder beside it ("bin", holding "hinagata.txt"), and the start dialog and editing window on
// them, shown offscreen.
class EditorFixture : public ProjectFixture {
 protected:
  EditorFixture() {
    QDir(Folder()).mkpath(QStringLiteral("novel"));
    QDir(Folder()).mkpath(QStringLiteral("bin"));
    Write(QStringLiteral("bin/hinagata.txt"), "<Wait Keys>\r\n");
    state_.ProgramFolder = Path(QStringLiteral("bin"));
  }

  // Writes the project file with the names and opens the window on it.
  void Open(const QStringList& names) {
    std::string text = "Novel.EXE\r\n" + ProjectFolder().toStdString() + "\r\n";
    for (const QString& name : names) {
      text += EncodeCp932(name) + "\r\n";
    }
    Write(QStringLiteral("novel/p.QRX"), text);
    ASSERT_TRUE(LoadProject(state_, ProjectPath()));
    start_ = std::make_unique<StartDialog>(state_);
    window_ = std::make_unique<EditingWindow>(state_, start_.get());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  QString ProjectFolder() const { return Folder() + QStringLiteral("novel/"); }
  QString ProjectPath() const { return Path(QStringLiteral("novel/p.QRX")); }
  void WriteNovelFile(const QString& name, const std::string& bytes) const {
    Write(QStringLiteral("novel/") + name, bytes);
  }
  std::string ReadNovelFile(const QString& name) const {
    return Read(QStringLiteral("novel/") + name);
  }

  int RowOf(const QString& name) const { return state_.List1.stringList().indexOf(name); }

  // Selects a row of the list as a click would.
  void Select(int row) { window_->List1()->setCurrentIndex(state_.List1.index(row)); }

  void DoubleClick(const QString& name) {
    Select(RowOf(name));
    window_->DoubleClickRow(RowOf(name));
  }

  QString Text() const { return window_->Text1()->toPlainText(); }

  EditorState state_;
  std::unique_ptr<StartDialog> start_;
  std::unique_ptr<EditingWindow> window_;
  ModalScript modals_;
};
