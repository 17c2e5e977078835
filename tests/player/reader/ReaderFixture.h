#pragma once

#include <QToolButton>
#include <algorithm>

#include "player/engine/WaitPoint.h"
#include "player/interaction/InteractionFixture.h"
#include "player/presentation/FullScreen.h"
#include "player/reader/Backlog.h"

// The main window at the start of play, with the reader's buttons on its grey bar.
class ReaderTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    RestoreBacklog({}, {});
  }

  // The labels of the bar's buttons, left to right.
  QStringList ButtonLabels() {
    QStringList labels;
    for (QToolButton* button : Buttons()) {
      labels.append(button->text());
    }
    return labels;
  }

  // The button with the label; fails the test when there is none.
  QToolButton* Button(const QString& label) {
    for (QToolButton* button : Buttons()) {
      if (button->text() == label) {
        return button;
      }
    }
    ADD_FAILURE() << "no button " << label.toStdString();
    return nullptr;
  }

  // Moves the pointer onto the strip at the top of the picture, which brings the bar up: twice,
  // so that the strip sees a move even when the pointer already stood there.
  void ShowBar() {
    const QPoint top = PictureRect(Window()->size(), QSize(640, 480)).topLeft();
    MovePointer(top + QPoint(300, 200));
    MovePointer(top + QPoint(299, 8));
    MovePointer(top + QPoint(300, 8));
  }

  // RunStepsWhen, each step once play stands at a wait for the reader and no dialog is open.
  static int RunAtWaits(const std::function<void()>& command,
                        const std::vector<std::function<void()>>& steps) {
    return RunStepsWhen(
        [] {
          return CurrentWait() != WaitKind::None && QApplication::activeModalWidget() == nullptr;
        },
        command, steps);
  }

  // Brings the bar up as the reader does, then clicks the button.
  void ClickButton(const QString& label) {
    ShowBar();
    QToolButton* button = Button(label);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled()) << label.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }

 private:
  QList<QToolButton*> Buttons() {
    QList<QToolButton*> buttons = Window()->findChildren<QToolButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    return buttons;
  }
};
