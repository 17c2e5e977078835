#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/QtJapanese.h"

namespace {

// Both programs call this while they set up; Qt's standard buttons then read in Japanese.
TEST(QtJapaneseTest, StandardButtonsReadInJapanese) {
  UseQtJapaneseTexts();
  QMessageBox box(QMessageBox::Question, QStringLiteral("題"), QStringLiteral("問い"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
  EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

}  // namespace
