#include <QHeaderView>
#include <QTest>

#include "ModalScript.h"
#include "editor/project/EditorSettings.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/ProjectFixture.h"
#include "editor/ui/StartDialog.h"

namespace {

// The start dialog's list of the projects opened recently.
class RecentProjectsTest : public ProjectFixture {
 protected:
  // Writes the project file name.QRX in a folder of its own and opens it, as the editor does.
  QString OpenProject(const QString& name) {
    QDir(Folder()).mkpath(name);
    const QString path = Path(name + u'/' + name + QStringLiteral(".QRX"));
    EXPECT_TRUE(WriteWholeFile(path, "Novel.EXE\r\n" + (Folder() + name).toStdString() + "/\r\n")
                    .isEmpty());
    EditorState state;
    EXPECT_TRUE(LoadProject(state, path));
    return path;
  }

  static QStringList Column(QTreeWidget* list, int column) {
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
      texts.append(list->topLevelItem(row)->text(column));
    }
    return texts;
  }

  // Double-clicks a row of the list as the mouse does.
  static void DoubleClickRow(QTreeWidget* list, int row) {
    const QRect place = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
  }
};

TEST_F(RecentProjectsTest, ListsTheLastTenOpenedLatestFirstWithNameAndFolder) {
  for (int k = 1; k <= 11; ++k) {
    OpenProject(QStringLiteral("novel%1").arg(k));
  }
  OpenProject(QStringLiteral("novel5"));  // opened again: first, and once
  EditorState state;
  StartDialog dialog(state);
  QTreeWidget* list = dialog.RecentList();
  EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("最近のノベル"));
  EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("フォルダ"));
  EXPECT_EQ(Column(list, 0), QStringList({"novel5", "novel11", "novel10", "novel9", "novel8",
                                          "novel7", "novel6", "novel4", "novel3", "novel2"}));
  EXPECT_EQ(list->topLevelItem(0)->text(1), Folder() + QStringLiteral("novel5"));
  EXPECT_TRUE(list->isVisibleTo(&dialog));  // in the continue frame, which shows at start
  // The continue record is as it was: the last project.
  EXPECT_EQ(dialog.ContinueProjectBox()->text(), Path(QStringLiteral("novel5/novel5.QRX")));
  EXPECT_EQ(ReadLastProject(), Path(QStringLiteral("novel5/novel5.QRX")));
}

TEST_F(RecentProjectsTest, ADoubleClickOpensTheProjectAndHidesTheDialog) {
  const QString first = OpenProject(QStringLiteral("first"));
  OpenProject(QStringLiteral("second"));
  EditorState state;
  StartDialog dialog(state);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  DoubleClickRow(dialog.RecentList(), 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(state.ProjectPath, first);
  EXPECT_EQ(ReadRecentProjects().value(0), first);
  // Shown again, the list has the project just opened first, and the continue box offers it.
  dialog.show();
  EXPECT_EQ(Column(dialog.RecentList(), 0), QStringList({"first", "second"}));
  EXPECT_EQ(dialog.ContinueProjectBox()->text(), first);
}

TEST_F(RecentProjectsTest, AMissingProjectIsMarkedAndCanBeTakenOffTheList) {
  const QString gone = OpenProject(QStringLiteral("gone"));
  const QString kept = OpenProject(QStringLiteral("kept"));
  ASSERT_TRUE(QFile::remove(gone));
  EditorState state;
  StartDialog dialog(state);
  dialog.show();
  QTreeWidget* list = dialog.RecentList();
  EXPECT_EQ(Column(list, 0), QStringList({"kept", QStringLiteral("gone（見つかりません）")}));
  EXPECT_NE(list->topLevelItem(1)->foreground(0), list->topLevelItem(0)->foreground(0));
  // Opening it fails as opening any project does; the dialog stays.
  ModalScript modals;
  modals.Answer(QMessageBox::Ok);
  DoubleClickRow(list, 1);
  EXPECT_EQ(modals.Texts(), QStringList{QStringLiteral("読み込みエラーです")});
  EXPECT_TRUE(dialog.isVisible());

  list->setCurrentItem(list->topLevelItem(1));
  dialog.RemoveRecentButton()->click();
  EXPECT_EQ(Column(list, 0), QStringList{"kept"});
  EXPECT_EQ(ReadRecentProjects(), QStringList{kept});
  // The Delete key takes a row off too; an empty list leaves nothing to remove.
  list->setCurrentItem(list->topLevelItem(0));
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_TRUE(ReadRecentProjects().isEmpty());
  EXPECT_FALSE(dialog.RemoveRecentButton()->isEnabled());
  EXPECT_EQ(ReadLastProject(), kept);
}

TEST_F(RecentProjectsTest, EnterOnARowOpensItAndNotTheContinueProject) {
  const QString first = OpenProject(QStringLiteral("first"));
  OpenProject(QStringLiteral("second"));
  EditorState state;
  StartDialog dialog(state);
  dialog.show();
  QTreeWidget* list = dialog.RecentList();
  list->setFocus();
  list->setCurrentItem(list->topLevelItem(1));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(state.ProjectPath, first);
}

}  // namespace
