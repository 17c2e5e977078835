/*
 * Checks the dialog that asks for the script file: its title, prompt and buttons, that Return in
 * the text field accepts it with the typed name, and that the cancel button rejects and hides it.
 * Each test builds its own dialog and finds the controls by their object names, so renaming a
 * control in the dialog breaks these lookups.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "player/interaction/ScenarioDialog.h"

namespace {

TEST(ScenarioDialogTest, ShowsThePromptAndItsButtons) {
  ScenarioDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Quorren TextNovel Viewer");
  EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(),
            QStringLiteral("テキストファイルを指定してください"));
  auto* start = dialog.findChild<QPushButton*>("Command1");
  auto* cancel = dialog.findChild<QPushButton*>("Command2");
  EXPECT_EQ(start->text(), QStringLiteral("開始"));
  // Start must be the default button, which is what lets Return in the field accept the dialog in
  // the next test.
  EXPECT_TRUE(start->isDefault());
  EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
  EXPECT_EQ(cancel->geometry(), QRect(312, 48, 129, 17));
  // The cancel button's fixed geometry must lie wholly inside the dialog's own rectangle.
  EXPECT_TRUE(dialog.rect().contains(cancel->geometry()));
}

TEST(ScenarioDialogTest, EnterStartsWithTheTypedName) {
  ScenarioDialog dialog;
  dialog.show();
  QTest::keyClicks(dialog.Text1, "story01.txt");
  // Return in the field goes to the default button, so the dialog is accepted without clicking
  // Start.
  QTest::keyClick(dialog.Text1, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.ScriptName(), "story01.txt");
}

TEST(ScenarioDialogTest, CancelRefusesToStart) {
  ScenarioDialog dialog;
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>("Command2"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
