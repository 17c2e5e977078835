#pragma once

#include <QWidget>

#include "player/engine/PlayWindow.h"

// The player's main window (Form2): it shows the visible surface Fore over its whole client area
// and is the window play is shown in.
class MainWindow : public QWidget, public PlayWindow {
 public:
  MainWindow();
  ~MainWindow() override;

  void SetCaption(const QString& caption) override { setWindowTitle(caption); }
  void ShowCriticalMessage(const QString& title, const QString& text) override;
  void ChangeWindowSize(int width, int height) override;
  void PosInit() override;
  void LeaveFullScreen() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};
