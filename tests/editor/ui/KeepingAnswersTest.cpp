/*
 * Checks that each question the editor asks before deleting, replacing or discarding takes the
 * answer that keeps when Enter is pressed. The questions are removing a list row, also deleting
 * the file, reverting, reading or saving over a change on disk, copying a dropped file over one
 * already in the folder, closing with unsaved edits, and restoring a crash copy. Each table row's
 * before step answers any earlier questions on modals_, Enter is then queued, act raises the
 * question, and check verifies what was kept. The using-declarations make the fixture's protected
 * members public so the table's lambdas, which take the test by reference, can reach them.
 */
#include <QMimeData>
#include <QUrl>
#include <functional>

#include "EditorFixture.h"
#include "editor/project/RecoveryCopies.h"

namespace {

// The editor's questions that delete, replace or discard, each met with Enter alone: the answer
// given is the one that keeps, so nothing is lost by a key pressed once too often.
class KeepingAnswersTest : public EditorFixture {
 public:
  // What the table's steps below use.
  using EditorFixture::DoubleClick;
  using EditorFixture::modals_;
  using EditorFixture::Path;
  using EditorFixture::ProjectFolder;
  using EditorFixture::ReadNovelFile;
  using EditorFixture::RowOf;
  using EditorFixture::Text;
  using EditorFixture::window_;
  using EditorFixture::Write;
  using EditorFixture::WriteNovelFile;

  // Opens the project of a.txt ("a") and b.gif ("b") with a.txt open in the window.
  void OpenNovel() {
    // b.gif holds "b" so a check can tell it apart from the dropped file's "other".
    WriteNovelFile(QStringLiteral("a.txt"), "a\r\n");
    WriteNovelFile(QStringLiteral("b.gif"), "b");
    Open({QStringLiteral("a.txt"), QStringLiteral("b.gif")});
    DoubleClick(QStringLiteral("a.txt"));
  }

  // The x is typed at the cursor before the existing "a", so the edited text reads "xa".
  void TypeInText() { QTest::keyClicks(window_->Text1(), QStringLiteral("x")); }

  // The Delete key on a selected row starts the removal questions.
  void DeleteRowOf(const QString& name) {
    Select(RowOf(name));
    QTest::keyClick(window_->List1(), Qt::Key_Delete);
  }

  // The drop is sent to the list's viewport as a drag from outside would arrive, a drag-enter
  // followed by the drop, carrying the path as a local-file URL.
  void Drop(const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window_->List1()->viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window_->List1()->viewport(), &drop);
  }

  // Builds the project file's expected bytes in the layout Open writes. toStdString gives UTF-8,
  // which matches Open's CP932 only for ASCII names like those used here.
  std::string ProjectFileOf(const QStringList& names) const {
    std::string text = "Novel.EXE\r\n" + ProjectFolder().toStdString() + "\r\n";
    for (const QString& name : names) {
      text += name.toStdString() + "\r\n";
    }
    return text;
  }
};

struct KeepingCase {
  const char* name;
  const char* question;                             // the question Enter answers
  std::function<void(KeepingAnswersTest&)> before;  // answers the questions before it
  std::function<void(KeepingAnswersTest&)> act;
  std::function<void(KeepingAnswersTest&)> check;  // what was kept
};

class KeepingAnswerTest : public KeepingAnswersTest,
                          public testing::WithParamInterface<KeepingCase> {};

// before is optional, and a null before is skipped.
TEST_P(KeepingAnswerTest, EnterKeeps) {
  OpenNovel();
  if (GetParam().before) {
    GetParam().before(*this);
  }
  // Enter is queued only after before's answers, so it meets the question under test.
  modals_.PressEnter();
  GetParam().act(*this);
  EXPECT_TRUE(modals_.Done());
  // The last question asked must begin with the case's text; a prefix is enough because some
  // questions go on with more text.
  ASSERT_FALSE(modals_.Texts().isEmpty());
  EXPECT_TRUE(modals_.Texts().constLast().startsWith(QString::fromUtf8(GetParam().question)))
      << modals_.Texts().constLast().toStdString();
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, KeepingAnswerTest,
    testing::Values(
        KeepingCase{"RemovingARowFromTheList", "ファイルリストから削除してよろしいですか？",
                    nullptr, [](auto& t) { t.DeleteRowOf(QStringLiteral("b.gif")); },
                    [](auto& t) {
                      // The row is still in the list, and the project file on disk is unchanged.
                      EXPECT_NE(t.RowOf(QStringLiteral("b.gif")), -1);
                      EXPECT_EQ(t.ReadNovelFile(QStringLiteral("p.QRX")),
                                t.ProjectFileOf({"a.txt", "b.gif"}));
                    }},
        KeepingCase{"DeletingTheFile", "ファイルも削除しますか？",
                    [](auto& t) { t.modals_.Answer(QMessageBox::Yes); },
                    [](auto& t) { t.DeleteRowOf(QStringLiteral("b.gif")); },
                    [](auto& t) { EXPECT_EQ(t.ReadNovelFile(QStringLiteral("b.gif")), "b"); }},
        KeepingCase{"RevertingTheEdits", "本当によろしいですか？", [](auto& t) { t.TypeInText(); },
                    [](auto& t) { t.window_->RevertAction()->trigger(); },
                    [](auto& t) { EXPECT_EQ(t.Text(), QStringLiteral("xa")); }},
        KeepingCase{"ReadingAChangeOnDiskOverTheEdits", "「a.txt」はほかのプログラムで変更",
                    [](auto& t) { t.TypeInText(); },
                    [](auto& t) {
                      // The change on disk is noticed asynchronously, so the test waits until the
                      // queued answers have been used.
                      t.WriteNovelFile(QStringLiteral("a.txt"), "disk\r\n");
                      ASSERT_TRUE(QTest::qWaitFor([&t] { return t.modals_.Done(); }));
                    },
                    [](auto& t) {
                      // The edits stay in the window, and the other program's content on disk is
                      // left as it is.
                      EXPECT_EQ(t.Text(), QStringLiteral("xa"));
                      EXPECT_EQ(t.ReadNovelFile(QStringLiteral("a.txt")), "disk\r\n");
                    }},
        KeepingCase{"SavingOverAChangeOnDisk", "「a.txt」はほかのプログラムで変更",
                    [](auto& t) {
                      // The disk changes after the edit, so Save finds a newer file. Keeping
                      // leaves both the disk file and the window's edits as they were.
                      t.TypeInText();
                      t.WriteNovelFile(QStringLiteral("a.txt"), "disk\r\n");
                    },
                    [](auto& t) { t.window_->SaveAction()->trigger(); },
                    [](auto& t) {
                      EXPECT_EQ(t.ReadNovelFile(QStringLiteral("a.txt")), "disk\r\n");
                      EXPECT_EQ(t.Text(), QStringLiteral("xa"));
                    }},
        KeepingCase{"CopyingADroppedFileOverOneInTheFolder",
                    "「b.gif」は既にプロジェクトのフォルダにあります。",
                    [](auto& t) {
                      // A b.gif with other content sits outside the novel folder. The earlier Yes
                      // answers the question before the overwrite question, and Enter then leaves
                      // novel/b.gif as "b".
                      t.Write(QStringLiteral("b.gif"), "other");
                      t.modals_.Answer(QMessageBox::Yes);
                    },
                    [](auto& t) { t.Drop(t.Path(QStringLiteral("b.gif"))); },
                    [](auto& t) { EXPECT_EQ(t.ReadNovelFile(QStringLiteral("b.gif")), "b"); }},
        KeepingCase{"LeavingUnsavedEdits", "変更を保存しますか？", [](auto& t) { t.TypeInText(); },
                    [](auto& t) { t.window_->close(); },
                    [](auto& t) { EXPECT_EQ(t.ReadNovelFile(QStringLiteral("a.txt")), "xa\r\n"); }},
        KeepingCase{"ACopyOfEditsLostInACrash", "復元しますか？",
                    [](auto& t) {
                      // An empty result from WriteRecoveryCopy is taken as success.
                      ASSERT_TRUE(WriteRecoveryCopy(t.ProjectFolder() + QStringLiteral("a.txt"),
                                                    QStringLiteral("kept"))
                                      .isEmpty());
                    },
                    [](auto& t) { t.DoubleClick(QStringLiteral("a.txt")); },
                    [](auto& t) {
                      // The window still holds a.txt: reading it again offers the copy.
                      EXPECT_EQ(t.Text(), QStringLiteral("kept"));
                      // Restoring puts the copy's "kept" into the window, and the copy itself
                      // stays on disk.
                      EXPECT_TRUE(QFileInfo::exists(
                          RecoveryCopyPath(t.ProjectFolder() + QStringLiteral("a.txt"))));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
