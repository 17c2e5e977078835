#pragma once

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <functional>
#include <vector>

#include "PlayerFixture.h"
#include "player/engine/CommandSyntax.h"
#include "player/interaction/InteractionCommands.h"

// The main window at the start of play with its input handlers.
class InteractionTest : public PlayerTest {
 protected:
  // Runs a command that may wait while a timer carries out the steps one at a time, each once
  // ready() holds. Returns how many steps had been carried out when the command returned; -1 when
  // it still yielded a hundred times after the last step (it is then released from its wait, so
  // that the test goes on).
  static int RunStepsWhen(const std::function<bool()>& ready, const std::function<void()>& command,
                          const std::vector<std::function<void()>>& steps) {
    size_t done = 0;
    int idle = 0;
    bool released = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (!ready()) {
        return;
      }
      if (done < steps.size()) {
        steps[done++]();
        return;
      }
      if (++idle < 100) {
        return;
      }
      released = true;
      PlayerState& s = State();
      s.InputArrived = 1;
      s.MouseBuffer = 1;
      s.KeyBuffer = 1;
      s.ChoiceOpen = 0;
      s.ChoiceIndex = 0;
    });
    timer.start();
    command();
    return released ? -1 : static_cast<int>(done);
  }

  // RunStepsWhen, each step once the window has handled the one before and no timed effect runs.
  static int RunWithSteps(const std::function<void()>& command,
                          const std::vector<std::function<void()>>& steps) {
    return RunStepsWhen([] { return State().EffectBusy != 1; }, command, steps);
  }

  // Answers the next modal dialog once it is shown: the answer gets the dialog.
  static void AnswerModal(const std::function<void(QWidget*)>& answer) {
    QTimer::singleShot(0, [answer] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        answer(dialog);
      } else {
        AnswerModal(answer);
      }
    });
  }

  // A command function run on its command line.
  static std::function<void()> Command(void (*run)(const Args&), const QString& line) {
    return [run, line] { run(Args(line)); };
  }

  void Click(Qt::MouseButton button, QPoint at = QPoint(300, 300)) {
    QTest::mouseClick(Window(), button, {}, at);
  }
  // Moves the pointer over the window, to whichever of its controls lies there.
  void MovePointer(QPoint at) { QTest::mouseMove(Window()->windowHandle(), at); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(Window(), key, modifiers);
  }

  // Fills a surface with one colour.
  static void Fill(Surface& surface, QRgb color) { surface.Image().fill(color); }
  static QRgb ForePixel(int x, int y) { return Surfaces().Fore.Image().pixel(x, y) & 0xffffff; }
};
