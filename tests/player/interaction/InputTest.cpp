/*
 * Checks how keys, clicks and pointer moves on the player window reach script state. This covers
 * key codes, Esc and right click toggling the hidden-text view, the wait commands, Ctrl showing
 * the previous page, Shift skipping, input dropped during effects, Alt+Enter full screen and the
 * exit bar. SetUp fills Fore, SavedImage and LastDispImage[2] with distinct colours, so one Fore
 * pixel shows which picture is on screen.
 */
#include <QLabel>
#include <QScreen>

#include "player/interaction/InputHandlers.h"
#include "player/interaction/InteractionFixture.h"
#include "player/interaction/KeyCodes.h"
#include "player/presentation/FullScreen.h"
#include "player/presentation/ScreenHistory.h"

namespace {

// kPage marks the current page on Fore, kPicture the image shown while text is hidden, and
// kPreviousPage the page shown while Ctrl is held.
constexpr QRgb kPage = 0x204060;
constexpr QRgb kPicture = 0xff0000;
constexpr QRgb kPreviousPage = 0x00ff00;

TEST(KeyCodesTest, QtKeysGiveTheVirtualKeyCodes) {
  // Letters and digits give their character codes, F1 to F12 give 112 to 123 and the arrows 37 to
  // 40. Return and Enter both give 13, "!" gives 49 (the code of the key it shares with 1), comma
  // gives 188 and a dead key gives 0.
  const std::vector<std::pair<int, int>> cases = {
      {Qt::Key_A, 65},      {Qt::Key_Z, 90},        {Qt::Key_0, 48},         {Qt::Key_9, 57},
      {Qt::Key_F1, 112},    {Qt::Key_F12, 123},     {Qt::Key_Left, 37},      {Qt::Key_Up, 38},
      {Qt::Key_Right, 39},  {Qt::Key_Down, 40},     {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},
      {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},    {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},
      {Qt::Key_Alt, 18},    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},        {Qt::Key_Exclam, 49},
      {Qt::Key_Comma, 188}, {Qt::Key_Delete, 46},   {Qt::Key_Dead_Grave, 0},
  };
  for (const auto& [qtKey, code] : cases) {
    EXPECT_EQ(VirtualKeyCode(qtKey), code) << "Qt key " << qtKey;
  }
  // With the keypad modifier, digits become 96 to 105 and the operators 106 to 111, while Enter
  // stays 13 and Home 36.
  const std::vector<std::pair<int, int>> keypad = {
      {Qt::Key_0, 96},      {Qt::Key_9, 105},     {Qt::Key_Asterisk, 106},
      {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
      {Qt::Key_Slash, 111}, {Qt::Key_Enter, 13},  {Qt::Key_Home, 36},
  };
  for (const auto& [qtKey, code] : keypad) {
    EXPECT_EQ(VirtualKeyCode(qtKey, Qt::KeypadModifier), code) << "keypad Qt key " << qtKey;
  }
  // Shift counts 1, Control 2 and Alt 4, while the keypad modifier adds nothing, so Shift with
  // Control and keypad gives 3.
  EXPECT_EQ(ShiftState(Qt::AltModifier), 4);
  EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier), 3);
}

class InputTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Fill(Surfaces().Fore, kPage);
    Fill(Surfaces().SavedImage, kPicture);
    Fill(Surfaces().LastDispImage[2], kPreviousPage);
  }
};

TEST_F(InputTest, KeysAndClicksReachTheScript) {
  // A key sets KeyBuffer and InputArrived but leaves MouseBuffer alone. The click below sets
  // MouseBuffer to 1 and records the position.
  Key(Qt::Key_A);
  EXPECT_EQ(State().KeyBuffer, 65);
  EXPECT_EQ(State().InputArrived, 1);
  EXPECT_EQ(State().MouseBuffer, 0);
  State().InputArrived = 0;
  Click(Qt::LeftButton, QPoint(123, 234));
  EXPECT_EQ(State().MouseBuffer, 1);
  EXPECT_EQ(State().InputArrived, 1);
  EXPECT_EQ(State().MouseX, 123);
  EXPECT_EQ(State().MouseY, 234);
}

// While text prints at its pace, Esc ends the pacing and counts as key 27 instead of hiding the
// text.
TEST_F(InputTest, EscWhilePrintingShowsTheRestOfTheLineAndCountsAsAKey) {
  State().PrintingText = kTrue;
  State().StepTextPacing = kTrue;
  Key(Qt::Key_Escape);
  EXPECT_EQ(State().StepTextPacing, 0);
  EXPECT_EQ(State().KeyBuffer, 27);
  EXPECT_EQ(State().InputArrived, 1);
  EXPECT_EQ(State().TextHidden, 0);
  EXPECT_EQ(ForePixel(5, 5), kPage);
}

// When no text is printing, Esc toggles between the whole hidden-text picture and the page, and
// neither press counts as input.
TEST_F(InputTest, EscTogglesTheHiddenTextViewWithoutInput) {
  Key(Qt::Key_Escape);
  EXPECT_EQ(State().TextHidden, 1);
  EXPECT_EQ(ForePixel(5, 5), kPicture);
  EXPECT_EQ(ForePixel(639, 479), kPicture);
  Key(Qt::Key_Escape);
  EXPECT_EQ(State().TextHidden, 0);
  EXPECT_EQ(ForePixel(5, 5), kPage);
  EXPECT_EQ(State().InputArrived, 0);
  EXPECT_EQ(State().KeyBuffer, 0);
}

TEST_F(InputTest, TheClickThatClosesTheHiddenViewIsNoInput) {
  for (const auto& wait : {Command(WaitMouse, "<Wait Mouse>"), Command(WaitKeys, "<Wait Keys>")}) {
    // A right click hides the text, and the first left click only brings the page back. The second
    // left click ends the wait, so each wait takes three steps.
    const int steps = RunWithSteps(wait, {
                                             [&] { Click(Qt::RightButton); },
                                             [&] {
                                               EXPECT_EQ(State().TextHidden, 1);
                                               EXPECT_EQ(ForePixel(5, 5), kPicture);
                                               Click(Qt::LeftButton);
                                             },
                                             [&] {
                                               EXPECT_EQ(State().TextHidden, 0);
                                               EXPECT_EQ(ForePixel(5, 5), kPage);
                                               Click(Qt::LeftButton);
                                             },
                                         });
    EXPECT_EQ(steps, 3);
  }
}

TEST_F(InputTest, WaitMouseIgnoresKeysAndMiddleClicks) {
  // Only the left click ends Wait Mouse, after space, a middle click and Return have been ignored.
  const int steps = RunWithSteps(Command(WaitMouse, "<Wait Mouse>"),
                                 {[&] { Key(Qt::Key_Space); }, [&] { Click(Qt::MiddleButton); },
                                  [&] { Key(Qt::Key_Return); }, [&] { Click(Qt::LeftButton); }});
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(State().MouseBuffer, 1);
}

TEST_F(InputTest, WaitKeyInIgnoresClicksAndTakesTheKeyCode) {
  // The click is ignored, and F3 gives 114 (F1's 112 + 2).
  const int steps = RunWithSteps(Command(WaitKeyIn, "<Wait KeyIn>"),
                                 {[&] { Click(Qt::LeftButton); }, [&] { Key(Qt::Key_F3); }});
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(State().KeyBuffer, 114);
}

TEST_F(InputTest, CtrlDuringWaitKeyInShowsThePreviousPageUntilAKeyIsReleased) {
  // Pressing Ctrl alone ends Wait KeyIn with code 17, yet leaves InputArrived at 0 and shows the
  // previous page. Releasing any key, here A, brings the page back.
  const int steps = RunWithSteps(Command(WaitKeyIn, "<Wait KeyIn>"),
                                 {[&] { QTest::keyPress(Window(), Qt::Key_Control); }});
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(State().KeyBuffer, 17);
  EXPECT_EQ(State().InputArrived, 0);
  EXPECT_EQ(State().PrevPageShown, 1);
  EXPECT_EQ(ForePixel(5, 5), kPreviousPage);
  // Clicks are ignored while the previous page is shown.
  Click(Qt::LeftButton, QPoint(7, 8));
  EXPECT_EQ(State().MouseBuffer, 0);
  EXPECT_EQ(State().MouseX, 7);
  QTest::keyRelease(Window(), Qt::Key_A);
  EXPECT_EQ(State().PrevPageShown, 0);
  EXPECT_EQ(ForePixel(5, 5), kPage);
}

TEST_F(InputTest, CtrlDoesNotEndWaitKeys) {
  // Ctrl does not end Wait Keys, so the wait goes on until B gives 66.
  const int steps = RunWithSteps(Command(WaitKeys, "<Wait Keys>"),
                                 {[&] { Key(Qt::Key_Control); }, [&] { Key(Qt::Key_B); }});
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(State().KeyBuffer, 66);
}

TEST_F(InputTest, DisabledRightClickDoesNothingButEscStillHides) {
  // While right click is disabled, it neither ends the pacing nor hides the text, but Esc still
  // hides it.
  DisabledRightClick(Args("<DisabledRightClick:1:>"));
  State().PrintingText = kTrue;
  State().StepTextPacing = kTrue;
  Click(Qt::RightButton);
  EXPECT_EQ(State().StepTextPacing, kTrue);
  State().PrintingText = 0;
  Click(Qt::RightButton);
  EXPECT_EQ(State().TextHidden, 0);
  EXPECT_EQ(ForePixel(5, 5), kPage);
  Key(Qt::Key_Escape);
  EXPECT_EQ(State().TextHidden, 1);
  // A right click ends the pacing again once it is allowed.
  DisabledRightClick(Args("<DisabledRightClick:0:>"));
  // This Esc first shows the page again, so the right click below acts on printing text.
  Key(Qt::Key_Escape);
  State().PrintingText = kTrue;
  Click(Qt::RightButton);
  EXPECT_EQ(State().StepTextPacing, 0);
}

TEST_F(InputTest, ShiftSkipsOnlyWhenMessageSkipIsEnabled) {
  // Shift records code 16, but skipping needs EnableMessageSkip first.
  QTest::keyPress(Window(), Qt::Key_Shift);
  EXPECT_EQ(State().SkipKeyHeld, 0);
  EXPECT_EQ(State().KeyBuffer, 16);
  QTest::keyRelease(Window(), Qt::Key_Shift);

  EnableMessageSkip(Args("<EnableMessageSkip:1:>"));
  QTest::keyPress(Window(), Qt::Key_Shift);
  EXPECT_EQ(State().SkipKeyHeld, 1);
  PlayerState& s = State();
  const std::vector<std::pair<std::function<void()>, std::function<double()>>> waits = {
      {Command(WaitKeys, "<Wait Keys>"), [&] { return s.InputArrived; }},
      {Command(WaitMouse, "<Wait Mouse>"), [&] { return s.MouseBuffer; }},
      {Command(WaitKeyIn, "<Wait KeyIn>"), [&] { return s.KeyBuffer; }},
  };
  for (const auto& [wait, field] : waits) {
    // Each buffer is set to 1 first, so the expected 0 shows that the wait, returning at once with
    // no steps, cleared it.
    s.InputArrived = 1;
    s.MouseBuffer = 1;
    s.KeyBuffer = 1;
    EXPECT_EQ(RunWithSteps(wait, {}), 0);
    EXPECT_EQ(field(), 0);
  }
  // A repeated release, as a held key reports it, does not end the skip; the real one does.
  QTest::keyEvent(QTest::Release, Window(), Qt::Key_Shift, Qt::NoModifier, -1);
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(Window(), &repeat);
  EXPECT_EQ(State().SkipKeyHeld, 0);
}

TEST_F(InputTest, InputIsDroppedWhileAnEffectRuns) {
  // With an effect running, every key and click is dropped, and the buffers, hidden view, pacing,
  // skip and previous page keep their values. The pointer position is still tracked, so MouseX
  // becomes 50.
  PlayerState& s = State();
  s.SkipKeyHeld = 1;
  s.PrevPageShown = 1;
  s.EffectBusy = 1;
  s.StepTextPacing = kTrue;
  Key(Qt::Key_A);
  Key(Qt::Key_Escape);
  Click(Qt::LeftButton, QPoint(50, 60));
  Click(Qt::RightButton, QPoint(50, 60));
  EXPECT_EQ(s.KeyBuffer, 0);
  EXPECT_EQ(s.InputArrived, 0);
  EXPECT_EQ(s.MouseBuffer, 0);
  EXPECT_EQ(s.TextHidden, 0);
  EXPECT_EQ(s.StepTextPacing, kTrue);
  EXPECT_EQ(s.SkipKeyHeld, 1);
  EXPECT_EQ(s.PrevPageShown, 1);
  EXPECT_EQ(s.MouseX, 50);
  EXPECT_EQ(ForePixel(5, 5), kPage);
}

TEST_F(InputTest, ClearCommandsDifferInTheOrderOfYieldAndClear) {
  // A is handled at once and cleared. ClearKeyBuffer then lets the posted B arrive, so 66
  // survives. ClearMouseBuffer lets the posted press arrive first, then clears: MouseX is kept at
  // 3, but MouseBuffer ends at 0.
  State().KeyBuffer = 9;
  QTest::keyPress(Window(), Qt::Key_A);
  QCoreApplication::postEvent(Window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier));
  ClearKeyBuffer(Args("<ClearKeyBuffer>"));
  EXPECT_EQ(State().KeyBuffer, 66);
  EXPECT_EQ(State().InputArrived, 1);

  auto* press = new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::postEvent(Window(), press);
  ClearMouseBuffer(Args("<ClearMouseBuffer>"));
  EXPECT_EQ(State().MouseBuffer, 0);
  EXPECT_EQ(State().MouseX, 3);
}

TEST_F(InputTest, AltEnterSwitchesFullScreenInEveryStateAndAltAloneDoesNothing) {
  PlayerState& s = State();
  // Alt alone gives no key code.
  Key(Qt::Key_Alt);
  EXPECT_EQ(s.KeyBuffer, 0);
  EXPECT_EQ(s.InputArrived, 0);
  s.EffectBusy = 1;
  s.ChoiceOpen = kTrue;
  s.ChoiceIndex = -1;
  // Alt+Return enters full screen even with an effect running and a choice open. Keypad Enter with
  // Alt returns to 640×480, and the choice state and KeyBuffer stay untouched.
  Key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(s.FullScreen, kTrue);
  EXPECT_EQ(Window()->geometry(), Window()->screen()->geometry());
  Key(Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
  EXPECT_EQ(s.FullScreen, 0);
  EXPECT_EQ(Window()->size(), QSize(640, 480));
  EXPECT_EQ(s.ChoiceOpen, kTrue);
  EXPECT_EQ(s.ChoiceIndex, -1);
  EXPECT_EQ(s.KeyBuffer, 0);
}

TEST_F(InputTest, DoubleClickEndsOnlyThePacing) {
  State().StepTextPacing = kTrue;
  // A double click ends the pacing but is not taken as a click, so MouseBuffer stays 0.
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(State().StepTextPacing, 0);
  EXPECT_EQ(State().MouseBuffer, 0);
}

TEST_F(InputTest, TheHotStripBringsUpTheExitBarAndThePictureHidesIt) {
  auto* bar = Window()->findChild<QWidget*>("Image1");
  auto* label = Window()->findChild<QLabel*>("Label1");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("終了するにはこの灰色のバーを押してください。"));
  // The bar is one pixel wider than the 640-pixel picture, and its label sits at (5,2).
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 641, 17));
  EXPECT_EQ(label->geometry(), QRect(5, 2, 249, 17));
  EXPECT_FALSE(bar->isVisible());
  // The pointer at y 8 brings up the bar, and at y 200 it hides it again, while MouseY is still
  // tracked.
  MovePointer(QPoint(300, 8));
  EXPECT_TRUE(bar->isVisible());
  // The label's font is picked when the bar first shows: 9 points at 96 dpi.
  EXPECT_EQ(label->font().pixelSize(), 12);
  // At x 400, past the label, the grab shows the bar's button colour.
  EXPECT_EQ(Window()->grab().toImage().pixel(400, 8),
            QApplication::palette().color(QPalette::Button).rgb());
  MovePointer(QPoint(300, 200));
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(State().MouseY, 200);
}

TEST_F(InputTest, InFullScreenTheExitBarFollowsThePictureAndComesBackAfter) {
  auto* bar = Window()->findChild<QWidget*>("Image1");
  auto* strip = Window()->findChild<QWidget*>("Image2");
  SwitchFullScreen(kTrue);
  ASSERT_EQ(State().FullScreen, kTrue);
  // The bar and the hot strip Image2 move to the top-left of the scaled picture and scale by its
  // width over 640. At a shown width of 1280 the bar would be 1282×34.
  const QRect shown = PictureRect(Window()->size(), QSize(640, 480));
  const double scale = shown.width() / 640.0;
  EXPECT_EQ(bar->geometry(),
            QRect(shown.topLeft(), QSize(qRound(641 * scale), qRound(17 * scale))));
  EXPECT_EQ(strip->geometry().topLeft(), shown.topLeft());
  SwitchFullScreen(0);
  // Leaving full screen puts both controls back at their 640×480 sizes.
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 641, 17));
  EXPECT_EQ(strip->geometry(), QRect(0, 0, 640, 16));
}

TEST_F(InputTest, ClickingTheBarWithACloseLineJumpsThereAndEndsEveryWait) {
  State().JumpAtCloseLine = 40;
  for (const char* control : {"Image1", "Label1"}) {
    State().CurrentLine = 3;
    auto* widget = Window()->findChild<QWidget*>(control);
    const int steps = RunWithSteps(
        Command(WaitMouse, "<Wait Mouse>"),
        {[&] { MovePointer(QPoint(100, 5)); }, [&] { QTest::mouseClick(widget, Qt::LeftButton); }});
    EXPECT_EQ(steps, 2) << control;
    EXPECT_EQ(State().CurrentLine, 40);
    EXPECT_EQ(State().InputArrived, 1);
    EXPECT_EQ(State().KeyBuffer, 1);
  }
}

}  // namespace
