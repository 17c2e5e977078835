/*
 * Drives the font settings dialog through its named child controls and checks three results: the
 * labels, the six-command block that OK appends to the string the dialog was built over, and the
 * pixels of its preview page and colour strips. SetUp gives each test a fresh, shown dialog over
 * wizardText_. Colour checks mask off the alpha byte first, so kRed and kGreen hold plain RGB
 * values.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "common/Files.h"
#include "editor/ui/FontSettingsDialog.h"

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x00FF00;

class FontSettingsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    // The dialog writes into wizardText_ when accepted, so that string must outlive it; it is
    // declared before dialog_ and is therefore destroyed after it.
    dialog_ = std::make_unique<FontSettingsDialog>(wizardText_);
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  }

  template <typename T>
  T* Control(const char* name) {
    T* control = dialog_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QScrollBar* Bar(const char* name) { return Control<QScrollBar>(name); }
  QString LabelText(const char* name) { return Control<QLabel>(name)->text(); }

  // The bounding box of the preview's pixels of one colour below the hint line.
  QRect BoxOf(QRgb colour) {
    // Scanning starts at row 30 so that the hint line at the top is never counted; uniting unit
    // rectangles leaves the box empty when no pixel matches, which the callers assert against.
    const QImage& page = dialog_->Preview()->Page().Image();
    QRect box;
    for (int y = 30; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        if ((page.pixel(x, y) & 0xFFFFFF) == colour) {
          box |= QRect(x, y, 1, 1);
        }
      }
    }
    return box;
  }

  // Drops a file on the preview as the desktop does.
  void Drop(const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    FontPreview* preview = dialog_->Preview();
    const QPoint at = preview->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &enter);
    // The drop is sent only after the drag-enter has been accepted, the order in which the desktop
    // delivers them.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &drop);
  }

  QString wizardText_ = QStringLiteral("before\r\n");
  std::unique_ptr<FontSettingsDialog> dialog_;
};

TEST_F(FontSettingsDialogTest, StartsFromTheInitialValuesAndShowsThem) {
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("フォント設定"));
  EXPECT_EQ(dialog_->size(), QSize(425, 264));
  EXPECT_EQ(Control<QLineEdit>("Text1")->text(), QStringLiteral("テスト文字列"));
  EXPECT_EQ(LabelText("Label3"), QStringLiteral("フォントサイズ：18"));
  EXPECT_EQ(LabelText("Label4"), QStringLiteral("前景色： 0： 120： 255"));
  EXPECT_EQ(LabelText("Label5"), QStringLiteral("背景色： 0： 0： 0"));
  // OK and Cancel confirm or drop the settings; no label points at the close box.
  EXPECT_EQ(dialog_->findChild<QLabel*>(QStringLiteral("Label6")), nullptr);
  EXPECT_TRUE(Control<QPushButton>("OkButton")->isDefault());
  EXPECT_EQ(Control<QPushButton>("CancelButton")->text(), QStringLiteral("キャンセル"));
  // The commands come in a fixed order: italic, bold, shadow colour, text colour, shadow offset,
  // size.
  EXPECT_EQ(dialog_->FontBlock(), QStringLiteral("<SetFontItalic: 0:>\r\n"
                                                 "<SetFontBold: 0:>\r\n"
                                                 "<SetFontShadowColor : 0: 0: 0:>\r\n"
                                                 "<SetFontColor : 0: 120: 255:>\r\n"
                                                 "<SetShadowOffset: 2: 2:>\r\n"
                                                 "<SetFontSize: 18:>\r\n"));
}

TEST_F(FontSettingsDialogTest, OkAppendsTheSixCommandsOnceWithTheirNumberForms) {
  // One box is ticked by a mouse click and the other by click(); both ways must set their flag, so
  // both come out as 1.
  QTest::mouseClick(Control<QCheckBox>("Check1"), Qt::LeftButton);
  Control<QCheckBox>("Check2")->click();
  // FRG0 is the shadow's red (255:0:0 in Label5 and SetFontShadowColor), and FRG4 the text's
  // green, taking 0:120:255 to 0:0:255.
  Bar("FRG0")->setValue(255);
  Bar("FRG4")->setValue(0);
  Bar("HScroll1")->setValue(-3);
  Bar("VScroll1")->setValue(0);
  Bar("HScroll2")->setValue(72);
  EXPECT_EQ(LabelText("Label3"), QStringLiteral("フォントサイズ：72"));
  EXPECT_EQ(LabelText("Label4"), QStringLiteral("前景色： 0： 0： 255"));
  EXPECT_EQ(LabelText("Label5"), QStringLiteral("背景色： 255： 0： 0"));
  // Accepting twice must still append the block only once.
  dialog_->accept();
  dialog_->accept();
  // A number that is not negative gets a space before it, and a negative one has its minus sign in
  // that place: 0 gives ": 0" but -3 gives ":-3".
  EXPECT_EQ(wizardText_, QStringLiteral("before\r\n"
                                        "<SetFontItalic: 1:>\r\n"
                                        "<SetFontBold: 1:>\r\n"
                                        "<SetFontShadowColor : 255: 0: 0:>\r\n"
                                        "<SetFontColor : 0: 0: 255:>\r\n"
                                        "<SetShadowOffset:-3: 0:>\r\n"
                                        "<SetFontSize: 72:>\r\n"));
}

// However the dialog is left without OK, the text stays as it was.
enum class Leave { CancelButton, Escape, CloseBox };

class FontSettingsLeaveTest : public FontSettingsDialogTest,
                              public testing::WithParamInterface<Leave> {};

TEST_P(FontSettingsLeaveTest, LeavingWithoutOkAppendsNothing) {
  // A setting is changed first, so any unconfirmed value that leaked into wizardText_ would show.
  Control<QCheckBox>("Check2")->click();
  switch (GetParam()) {
    case Leave::CancelButton:
      QTest::mouseClick(Control<QPushButton>("CancelButton"), Qt::LeftButton);
      break;
    case Leave::Escape:
      // Escape is sent to the line edit, which has focus, and reaches the dialog, which rejects.
      QTest::keyClick(Control<QLineEdit>("Text1"), Qt::Key_Escape);
      break;
    case Leave::CloseBox:
      dialog_->close();
      break;
  }
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->result(), QDialog::Rejected);
  EXPECT_EQ(wizardText_, QStringLiteral("before\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Ways, FontSettingsLeaveTest,
                         testing::Values(Leave::CancelButton, Leave::Escape, Leave::CloseBox));

// Return in the line edit reaches OK because OK is the default button.
TEST_F(FontSettingsDialogTest, EnterAndTheOkButtonTakeTheSettings) {
  Bar("HScroll2")->setValue(30);
  QTest::keyClick(Control<QLineEdit>("Text1"), Qt::Key_Return);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(wizardText_.endsWith(QStringLiteral("<SetFontSize: 30:>\r\n")));

  // A second dialog over an empty string, accepted without changes, must leave that string equal
  // to exactly its FontBlock().
  QString another;
  FontSettingsDialog second(another);
  second.show();
  QTest::mouseClick(second.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
  EXPECT_EQ(second.result(), QDialog::Accepted);
  EXPECT_EQ(another, second.FontBlock());
}

// Green text over a red shadow lets BoxOf tell them apart. The text is drawn over the shadow, so
// only the shadow edges lying beyond the text are sure to show: its right edge for an offset of +7
// and its top edge for -4.
TEST_F(FontSettingsDialogTest, PreviewDrawsTheShadowAtItsOffsetUnderTheText) {
  Bar("FRG3")->setValue(0);
  Bar("FRG4")->setValue(255);
  Bar("FRG5")->setValue(0);
  Bar("FRG0")->setValue(255);
  Bar("HScroll1")->setValue(7);
  Bar("VScroll1")->setValue(-4);
  Control<QLineEdit>("Text1")->setText(QStringLiteral("影"));
  const QRect text = BoxOf(kGreen);
  const QRect shadow = BoxOf(kRed);
  ASSERT_FALSE(text.isEmpty());
  ASSERT_FALSE(shadow.isEmpty());
  EXPECT_EQ(shadow.right() - text.right(), 7);
  EXPECT_EQ(shadow.top() - text.top(), -4);
  EXPECT_GE(text.left(), 20);
}

TEST_F(FontSettingsDialogTest, LargerSizeDrawsLargerText) {
  Bar("FRG4")->setValue(255);
  Bar("FRG5")->setValue(0);
  // Pure green text, so only its pixels count; going from 18 to 36 must more than multiply the
  // height by 1.5, so a 20-pixel height must grow past 30.
  const int small = BoxOf(kGreen).height();
  Bar("HScroll2")->setValue(36);
  EXPECT_GT(BoxOf(kGreen).height(), small * 3 / 2);
}

TEST_F(FontSettingsDialogTest, PickingInAStripSetsTheChannelsUnderThePointer) {
  ColourStrips* strips = dialog_->ShadowColourStrips();
  // At a column border both channels change; above and below a strip give 0 and 255.
  strips->PickAt(1, 100.5);
  // The x argument counts strips, so 1 is the border between the first and second strips and 2.5
  // the middle of the third; a height of 100.5 gives 100.
  EXPECT_EQ(Bar("FRG0")->value(), 100);
  EXPECT_EQ(Bar("FRG1")->value(), 100);
  EXPECT_EQ(Bar("FRG2")->value(), 0);
  strips->PickAt(2.5, -40);
  EXPECT_EQ(Bar("FRG2")->value(), 0);
  strips->PickAt(2.5, 900);
  EXPECT_EQ(Bar("FRG2")->value(), 255);
  // FRG1 keeps 100 after the third strip is picked, because a pick changes only the strips under
  // the pointer.
  EXPECT_EQ(Bar("FRG1")->value(), 100);
  EXPECT_EQ(LabelText("Label5"), QStringLiteral("背景色： 100： 100： 255"));
}

TEST_F(FontSettingsDialogTest, DraggingWithTheMouseAcrossAStripPicks) {
  ColourStrips* strips = dialog_->TextColourStrips();
  const int bottom = strips->height() - 1;
  // The pixel that holds the border between red and green points at both.
  const int border = strips->width() / 3;
  // Pressing at the bottom row on the red-green border sets both of those channels; the drag to y
  // = -30 must then take both to 0 while blue keeps its initial 255.
  QTest::mousePress(strips, Qt::LeftButton, {}, QPoint(border, bottom));
  QTest::mouseMove(strips, QPoint(border, -30));
  // The move is also sent by hand with the left button among the held buttons, so the strip sees a
  // drag whatever the synthetic move carries.
  QMouseEvent move(QEvent::MouseMove, QPointF(border, -30),
                   strips->mapToGlobal(QPointF(border, -30)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(strips, &move);
  EXPECT_EQ(Bar("FRG3")->value(), 0);
  EXPECT_EQ(Bar("FRG4")->value(), 0);
  EXPECT_EQ(Bar("FRG5")->value(), 255);
  // A release over the blue strip, below its bottom, clamps to 255 and leaves red alone; the next
  // release, at the bottom of the red strip, picks red near its top value.
  QTest::mouseRelease(strips, Qt::LeftButton, {}, QPoint(strips->width() - 2, bottom + 50));
  EXPECT_EQ(Bar("FRG3")->value(), 0);
  EXPECT_EQ(Bar("FRG5")->value(), 255);
  QTest::mouseRelease(strips, Qt::LeftButton, {}, QPoint(2, bottom));
  EXPECT_GT(Bar("FRG3")->value(), 250);
  EXPECT_EQ(Bar("FRG4")->value(), 0);
}

TEST_F(FontSettingsDialogTest, StripsShowEachChannelRunningFromTopToBottom) {
  ColourStrips* strips = dialog_->ShadowColourStrips();
  const QImage image = strips->grab().toImage();
  // A sixth of the width is the middle of the first of three strips. The red there rises towards
  // the bottom, and green stays 0.
  const int x = strips->width() / 6;
  const QRgb bottom = image.pixel(x, image.height() - 1) & 0xFFFFFF;
  const QRgb middle = image.pixel(x, image.height() * 2 / 3) & 0xFFFFFF;
  EXPECT_GE(qRed(bottom), 248);
  EXPECT_LT(qRed(middle), qRed(bottom));
  EXPECT_EQ(qGreen(bottom), 0);
}

TEST_F(FontSettingsDialogTest, DroppedPictureBecomesTheBackgroundAndOtherFilesChangeNothing) {
  QTemporaryDir folder;
  const QString notAPicture = folder.filePath(QStringLiteral("notes.gif"));
  // An empty result from WriteWholeFile means the write succeeded.
  ASSERT_TRUE(WriteWholeFile(notAPicture, "no picture here").isEmpty());
  const QImage before = dialog_->Preview()->Page().Image();
  Drop(notAPicture);
  EXPECT_EQ(dialog_->Preview()->Page().Image(), before);

  Drop(QStringLiteral(ZUNTA_TEST_DATA "/pictures/green.gif"));
  const QImage& page = dialog_->Preview()->Page().Image();
  EXPECT_EQ(page.size(), before.size());
  // Pixel (39, 29) lies inside the dropped picture and (41, 29) beyond it, on the black page.
  const QRgb inside = page.pixel(39, 29) & 0xFFFFFF;
  EXPECT_EQ(qRed(inside), 0);
  EXPECT_GT(qGreen(inside), 100);
  EXPECT_EQ(page.pixel(41, 29) & 0xFFFFFF, 0u);

  // The picture stays behind every redraw, also after a later file that is no picture.
  Bar("HScroll2")->setValue(20);
  Drop(notAPicture);
  EXPECT_EQ(dialog_->Preview()->Page().Image().pixel(39, 29) & 0xFFFFFF, inside);
}

}  // namespace
