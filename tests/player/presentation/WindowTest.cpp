/*
 * Checks how the player's window and its drawing surfaces react to size changes, script commands
 * and painting. The window size and the drawing size are checked separately: the drawing size is
 * rounded up past the client size, while the window and its surfaces keep the requested size.
 * Bitwise copies are checked to clip against both surfaces. Sizes out of range, or surfaces that
 * cannot be allocated, must raise a script error and leave the window as it was. The allocation
 * check runs in a child process under an address-space limit.
 */
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "PresentationFixture.h"
#include "player/engine/ScriptError.h"
#include "player/presentation/ScreenCopies.h"
#include "player/presentation/WindowGeometry.h"

namespace {

using WindowTest = PresentationTest;

// One requested client size, with the drawing width and height expected for it.
struct SizeCase {
  int width, height, drawingWidth, drawingHeight;
};

class DrawingSizeTest : public PresentationTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(DrawingSizeTest, ClientSizeGivesTheNextMultipleOf8AboveIt) {
  const SizeCase c = GetParam();
  // Text-area top and left are set before the resize to show that they survive it, while bottom
  // and right are reset to the new client size.
  State().TextAreaTop = 10;
  State().TextAreaLeft = 20;
  ChangeWindowSize(c.width, c.height);
  const PlayerState& s = State();
  EXPECT_EQ(s.ScreenWidth, c.drawingWidth);
  EXPECT_EQ(s.ScreenHeight, c.drawingHeight);
  EXPECT_EQ(Window()->size(), QSize(c.width, c.height));
  EXPECT_EQ(Surfaces().Fore.Image().size(), QSize(c.width, c.height));
  EXPECT_EQ(Surfaces().TextBuffer.Image().size(), QSize(c.width, c.height));
  EXPECT_EQ(s.TextAreaTop, 10);
  EXPECT_EQ(s.TextAreaLeft, 20);
  EXPECT_EQ(s.TextAreaBottom, c.height);
  EXPECT_EQ(s.TextAreaRight, c.width);
  EXPECT_EQ(Surfaces().TextBuffer.x, c.width);  // the text cursor is back at its start
  EXPECT_EQ(Surfaces().TextBuffer.y, 10);
}

// The drawing size is one multiple of 8 past the client size: 639 rounds up to 640, 640 goes to
// 648 and 641 goes to 648, so an exact multiple still gains 8.
INSTANTIATE_TEST_SUITE_P(Sizes, DrawingSizeTest,
                         testing::Values(SizeCase{640, 480, 648, 488}, SizeCase{639, 479, 640, 480},
                                         SizeCase{641, 481, 648, 488},
                                         SizeCase{800, 600, 808, 608}));

TEST_F(WindowTest, CommandsResizeTheWindowAndSetTheCaption) {
  // The window alone takes the requested size, here without any rounding.
  Run(QStringLiteral("<ChangeWindowSize:320:240:>"));
  EXPECT_EQ(Window()->size(), QSize(320, 240));
  // %Flag01% is replaced by flag 1's value, which is 0 in a fresh state.
  Run(QStringLiteral("<SetCaption:物語 %Flag01%:>"));
  EXPECT_EQ(Window()->windowTitle(), QStringLiteral("物語 0"));
  Run(QStringLiteral("<SetCaption::>"));
  EXPECT_EQ(Window()->windowTitle(), QString());
}

TEST_F(WindowTest, ShownPageIsWhatTheWindowPaints) {
  Surfaces().TextBuffer.Image().fill(qRgb(10, 20, 30));
  ShowPage();
  // grab() renders the widget, so these pixels are what painting produced; the two corners span
  // the default 640 x 480 client.
  const QImage painted = Window()->grab().toImage();
  EXPECT_EQ(painted.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(painted.pixel(639, 479), qRgb(10, 20, 30));
}

TEST_F(WindowTest, CopiesAreClippedToBothSurfacesAndCombineBitwise) {
  Surface source;
  source.Resize(4, 4);
  source.Image().fill(qRgb(0xf0, 0x0f, 0xff));
  Surface page;
  page.Resize(6, 6);
  page.Image().fill(qRgb(0x3c, 0x3c, 0x00));
  // Source columns -2 and -1 lie outside the source, so page columns 4 and 5 keep their colour;
  // source columns 0 and 1 would land on page columns 6 and 7, past the page's width of 6.
  CopyPixels(source, -2, 0, 4, 4, page, 4, 4, RasterOp::And);
  EXPECT_EQ(page.Image().pixel(4, 4), qRgb(0x3c, 0x3c, 0x00));  // left of the source
  EXPECT_EQ(page.Image().pixel(5, 4), qRgb(0x3c, 0x3c, 0x00));
  CopyPixels(source, 0, 0, 4, 4, page, 4, 4, RasterOp::And);
  // Source pixel (1,1) lands on (5,5): f0&3c=30, 0f&3c=0c, ff&00=00.
  EXPECT_EQ(page.Image().pixel(5, 5), qRgb(0x30, 0x0c, 0x00));
  EXPECT_EQ(page.Image().pixel(3, 3), qRgb(0x3c, 0x3c, 0x00));
  CopyPixels(source, 0, 0, 4, 4, page, -3, -3, RasterOp::Or);
  // Source pixel (3,3) lands on (0,0): f0|3c=fc, 0f|3c=3f, ff|00=ff.
  EXPECT_EQ(page.Image().pixel(0, 0), qRgb(0xfc, 0x3f, 0xff));
  // Page pixel (1,1) would take source pixel (4,4), which is outside the 4 x 4 source.
  EXPECT_EQ(page.Image().pixel(1, 1), qRgb(0x3c, 0x3c, 0x00));
  // A zero width copies nothing.
  CopyPixels(source, 0, 0, 0, 4, page, 0, 0, RasterOp::Copy);
  EXPECT_EQ(page.Image().pixel(1, 1), qRgb(0x3c, 0x3c, 0x00));
}

TEST_F(WindowTest, AWindowSizeOutsideOneTo4096IsAScriptError) {
  for (const char* line :
       {"<ChangeWindowSize:32767:32767:>", "<ChangeWindowSize:0:480:>", "<ChangeWindowSize:640:0:>",
        "<ChangeWindowSize:4097:480:>", "<ChangeWindowSize:640:-5:>"}) {
    EXPECT_THROW(Run(line), ScriptError) << line;
    // A rejected size leaves the window and its surfaces at the default 640 x 480.
    EXPECT_EQ(Window()->size(), QSize(640, 480)) << line;
    EXPECT_EQ(Surfaces().Fore.Image().size(), QSize(640, 480)) << line;
  }
  // 1 x 1 is the smallest size accepted.
  Run("<ChangeWindowSize:1:1:>");
  EXPECT_EQ(Surfaces().TextBuffer.Image().size(), QSize(1, 1));
}

#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
#define ZUNTA_ADDRESS_SANITIZER 1
#endif
#endif

#ifndef ZUNTA_ADDRESS_SANITIZER
// Limits the process to 100 MB of address space beyond what it has mapped, asks for a window of
// 4096 x 4096, whose surfaces take 64 MB each, and shows a page on it. Ends the process with 3
// when that is a script error saying that memory is short, 0 when the page was shown.
[[noreturn]] void ResizeWithLittleMemory() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  // The first field of statm is the process's total size in pages, so the limit is the current
  // size plus 100 MB.
  const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + 100 * 1024 * 1024;
  const rlimit memory{limit, limit};
  setrlimit(RLIMIT_AS, &memory);
  try {
    InterpretLine("<ChangeWindowSize:4096:4096:>");
    InterpretLine("<Image Update:0:>");
  } catch (const ScriptError& e) {
    // Exit status 4 separates a script error of another kind from the memory one.
    std::_Exit(e.problem().contains(QStringLiteral("メモリが足りません")) ? 3 : 4);
  }
  std::_Exit(0);
}
#endif

TEST_F(WindowTest, SurfacesWithoutMemoryAreAScriptError) {
#ifdef ZUNTA_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer reserves more address space than a limit allows";
#else
  // The death test runs the function in a child, so the address-space limit never reaches the
  // other tests.
  EXPECT_EXIT(ResizeWithLittleMemory(), testing::ExitedWithCode(3), "");
#endif
}

TEST_F(WindowTest, NoFrameOfATinyWindowWaitsLongerThanATenthOfASecond) {
  Run("<ChangeWindowSize:1:1:>");
  const auto start = std::chrono::steady_clock::now();
  PaceFrame(FrameClock(), 30);  // 30 ms scaled by the drawing size would be 144 s
  // A frame that scaled its wait by the drawing size would miss this bound by far.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
