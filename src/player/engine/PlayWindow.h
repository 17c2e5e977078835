#pragma once

#include <QString>

// What play asks of the window it is shown in. The engine owns this interface and the window
// implements it: the engine reaches the window only through it, and the window calls the engine
// directly, so the dependency runs one way.
class PlayWindow {
 public:
  // Shows the caption in the window's title bar.
  virtual void SetCaption(const QString& caption) = 0;
  // Tells the reader in a message box over the window, marked as an error.
  virtual void ShowCriticalMessage(const QString& title, const QString& text) = 0;
  // The window-size operation of <ChangeWindowSize>: the client area, every surface, the text
  // area's bottom and right, and the drawing size.
  virtual void ChangeWindowSize(int width, int height) = 0;
  // The text cursor back to the start of the text area, as <PosInit> does.
  virtual void PosInit() = 0;
  // Returns the display from full-screen mode when it is in it.
  virtual void LeaveFullScreen() = 0;

 protected:
  ~PlayWindow() = default;
};

// The window play is shown in, or nullptr while there is none. The window registers itself.
PlayWindow* ThePlayWindow();
void SetPlayWindow(PlayWindow* window);
