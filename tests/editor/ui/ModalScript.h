#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

// Answers the modal windows that the code under test opens, in order: each queued step runs on
// the next modal window of its type that appears, and the texts of the message boxes are kept.
class ModalScript {
 public:
  ModalScript() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }

  // The next modal window of type Window.
  template <typename Window = QDialog>
  void Then(std::function<void(Window*)> step) {
    steps_.push_back({&Window::staticMetaObject, [step = std::move(step)](QWidget* window) {
                        step(static_cast<Window*>(window));
                      }});
  }

  // The next message box: its text and further text are kept, then button is clicked.
  void Answer(QMessageBox::StandardButton button) {
    Then<QMessageBox>([this, button](QMessageBox* box) {
      texts_.push_back(box->text());
      details_.push_back(box->informativeText());
      box->button(button)->click();
    });
  }

  // The next message box: its text is kept, then Enter is pressed on it, as a user in a hurry does.
  void PressEnter() {
    Then<QMessageBox>([this](QMessageBox* box) {
      texts_.push_back(box->text());
      details_.push_back(box->informativeText());
      QTest::keyClick(box, Qt::Key_Return);
    });
  }

  const QStringList& Texts() const { return texts_; }
  const QStringList& Details() const { return details_; }
  bool Done() const { return steps_.empty(); }

 private:
  void Tick() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr || steps_.empty() || window->property("answered").toBool() ||
        !window->isVisible() || !steps_.front().type->cast(window)) {
      return;
    }
    window->setProperty("answered", true);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
      // A dialog that is hidden, not destroyed, may be shown again and answered again.
      QObject::connect(
          dialog, &QDialog::finished, dialog, [dialog] { dialog->setProperty("answered", false); },
          Qt::SingleShotConnection);
    }
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    step.act(window);
  }

  QTimer timer_;
  struct Step {
    const QMetaObject* type;
    std::function<void(QWidget*)> act;
  };
  std::deque<Step> steps_;
  QStringList texts_;
  QStringList details_;
};
