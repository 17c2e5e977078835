#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "editor/ui/MakeAsDialog.h"

namespace {

// The dialog that asks for the program's name is small and its caption long: it is made wide
// enough for the caption set a quarter wider than the bold application font, and for a close
// box and frame beside it; its height stays.
TEST(FixedDialogTest, ASmallDialogShowsItsWholeCaption) {
  MakeAsDialog dialog;
  QFont bold = QApplication::font();
  bold.setBold(true);
  const int caption = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle());
  EXPECT_GE(dialog.width(), caption * 5 / 4 + 48);
  EXPECT_EQ(dialog.height(), 34);
}

}  // namespace
