#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

// What a test does with one modal window.
using ModalAnswer = std::function<void(QWidget*)>;

// Answers the modal windows that open while it lives, in order, each with its own answer.
class ModalAnswers {
 public:
  explicit ModalAnswers(std::deque<ModalAnswer> answers) : answers_(std::move(answers)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }

  size_t Waiting() const { return answers_.size(); }

 private:
  void Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == answered_.data() || answers_.empty()) {
      return;
    }
    answered_ = modal;
    ModalAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    answer(modal);
  }

  std::deque<ModalAnswer> answers_;
  QPointer<QWidget> answered_;
  QTimer timer_;
};

// An answer that closes the window with its close box.
inline ModalAnswer CloseIt() {
  return [](QWidget* window) { window->close(); };
}

// An answer to a message box: checks that its text holds expected, then presses button.
inline ModalAnswer Press(QMessageBox::StandardButton button, const QString& expected,
                         QString* shown = nullptr) {
  return [button, expected, shown](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (box == nullptr) {
      ADD_FAILURE() << "no message box";
      window->close();
      return;
    }
    EXPECT_TRUE(box->text().contains(expected)) << box->text().toStdString();
    if (shown != nullptr) {
      *shown = box->text();
    }
    box->button(button)->click();
  };
}
