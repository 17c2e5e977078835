#include "player/presentation/WindowGeometry.h"

#include "player/engine/PlayerState.h"
#include "player/presentation/Form2.h"

void SetClientSize(int width, int height) {
  MainForm()->setFixedSize(width, height);
  State().ScreenHeight = DrawingSize(height);
  State().ScreenWidth = DrawingSize(width);
}

void ChangeWindowSize(int width, int height) {
  SetClientSize(width, height);
  State().TextAreaBottom = height;
  State().TextAreaRight = width;
}
