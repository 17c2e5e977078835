#pragma once

#include <QWidget>

// The player's main window: it shows the visible surface Fore over its whole client area.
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
