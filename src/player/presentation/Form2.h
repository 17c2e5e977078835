#pragma once

#include <QWidget>

// The player's main window: the picture the reader sees, 640 x 480 during play.
class Form2 : public QWidget {
 public:
  Form2();
  ~Form2() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// The main window of the player, or nullptr before it exists.
Form2* MainForm();
