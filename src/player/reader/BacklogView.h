#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "player/reader/AutoSkip.h"

class QTextBrowser;

// The backlog: the words of the last pages over a dimmed picture of the screen, scrollable. It
// lies over the whole play window and takes every key and click while it is open, so play waits
// exactly where it was, auto and skip standing still: Esc, a click outside the words or the wheel
// turned down past their end close it again.
class BacklogView : public QWidget {
 public:
  explicit BacklogView(QWidget* window);

  // Fills in the kept words, scrolled to the newest, and shows the view over the window.
  void Open();
  void Close();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Arrange();

  QTextBrowser* text_;
  QImage dimmed_;
  std::optional<AdvancePause> pause_;
};
