#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>

#include "PlayerFixture.h"
#include "editor/ui/FontSettingsDialog.h"
#include "player/interaction/Darkening.h"
#include "player/reader/SettingsDialog.h"
#include "player/reader/SlotPage.h"

// These tests run once for each of Qt's scale factors 1.5 and 2 (QT_SCALE_FACTOR): the play
// window's page and the font settings dialog's preview on the device's pixels.

namespace {

double Ratio() {
  return qApp->devicePixelRatio();
}

// The window's picture on the device's pixels.
QImage DeviceImage(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Side by side device pixels that lie in one and the same pixel of the window, in the rectangle
// (in device pixels), and how many of them differ. A picture enlarged by repeating its pixels has
// none that differ.
int DifferingPairsWithinPixels(const QImage& device, const QRect& area) {
  int differing = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x < area.right(); ++x) {
      if (std::floor(x / Ratio()) == std::floor((x + 1) / Ratio()) &&
          device.pixel(x, y) != device.pixel(x + 1, y)) {
        ++differing;
      }
    }
  }
  return differing;
}

double MeanBrightness(const QImage& image, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      sum += qGray(image.pixel(x, y));
    }
  }
  return sum / (area.width() * area.height());
}

// The page white with the darkening behind in-window choices over it, as the window shows it on
// the device's pixels.
class HighDensityPageTest : public PlayerTest {
 protected:
  QImage DarkenedPageOnTheDevice() {
    Surface& fore = Surfaces().Fore;
    fore.Image().fill(Qt::white);
    Darken(fore);
    Window()->update();
    return DeviceImage(Window());
  }
};

TEST_F(HighDensityPageTest, TheDarkeningBehindChoicesIsAsDarkOnTheDeviceAsOnThePage) {
  ASSERT_GT(Ratio(), 1);
  const QImage device = DarkenedPageOnTheDevice();
  ASSERT_EQ(device.size(), QSize(std::lround(640 * Ratio()), std::lround(480 * Ratio())));
  const QImage& fore = Surfaces().Fore.Image();
  const double page = MeanBrightness(fore, fore.rect());
  EXPECT_NEAR(MeanBrightness(device, device.rect().adjusted(8, 8, -8, -8)), page, page * 0.015);
}

TEST_F(HighDensityPageTest, AWholeRatioRepeatsEachPixelAndAnyOtherSmoothsThePage) {
  ASSERT_GT(Ratio(), 1);
  const int differing =
      DifferingPairsWithinPixels(DarkenedPageOnTheDevice(), QRect(0, 0, 300, 300));
  if (Ratio() == std::floor(Ratio())) {
    EXPECT_EQ(differing, 0);
  } else {
    EXPECT_GT(differing, 1000);
  }
}

// The reader's pages, opened over the play window, lie within the screen's room: a screen of
// device pixels holds fewer window pixels.
TEST_F(HighDensityPageTest, TheReadersPagesFitTheScreen) {
  // A fractional scale rounds the screen's size in window pixels down: a pixel more is the screen.
  const QRect room = Window()->screen()->availableGeometry().adjusted(0, 0, 1, 1);
  SlotPage save(Window(), PlaySnapshot{});
  SlotPage load(Window(), std::nullopt);
  SettingsDialog settings(Window(), ReaderSettings{});
  for (QDialog* page : {static_cast<QDialog*>(&save), static_cast<QDialog*>(&load),
                        static_cast<QDialog*>(&settings)}) {
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    const QRect frame = page->frameGeometry();
    EXPECT_TRUE(room.contains(frame))
        << page->objectName().toStdString() << ": " << frame.width() << " x " << frame.height()
        << " at " << frame.x() << ", " << frame.y() << " on " << room.width() << " x "
        << room.height() << " at " << room.x() << ", " << room.y();
    page->hide();
  }
}

TEST(HighDensityPreviewTest, TheFontPreviewIsDrawnAtTheDevicesResolution) {
  ASSERT_GT(Ratio(), 1);
  QString wizardText;
  FontSettingsDialog dialog(wizardText);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  FontPreview* preview = dialog.Preview();
  const QRect contents = preview->contentsRect();
  const QImage& page = preview->Page().Image();
  EXPECT_EQ(page.devicePixelRatio(), Ratio());
  EXPECT_EQ(page.size(),
            QSize(std::ceil(contents.width() * Ratio()), std::ceil(contents.height() * Ratio())));
  // The screen shows the page's device pixels as they are.
  const QImage device = DeviceImage(preview);
  const QPoint origin(std::lround(contents.left() * Ratio()),
                      std::lround(contents.top() * Ratio()));
  for (const QPoint at : {QPoint(10, 10), QPoint(40, 70), QPoint(100, 75), QPoint(200, 20)}) {
    EXPECT_EQ(device.pixel(origin + at) & 0xffffff, page.pixel(at) & 0xffffff) << at.x();
  }
  // The glyphs' edges fall between the window's pixels.
  EXPECT_GT(DifferingPairsWithinPixels(page, page.rect().adjusted(0, 0, -1, -1)), 50);
}

}  // namespace
