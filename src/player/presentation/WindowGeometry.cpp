#include "player/presentation/WindowGeometry.h"

#include <algorithm>

#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/Form2.h"
#include "player/presentation/TextArea.h"

namespace {

// The window and every surface take the client size.
void ResizeWindowAndSurfaces(int width, int height) {
  // A window needs at least one pixel each way.
  width = std::max(width, 1);
  height = std::max(height, 1);
  // In full screen the window keeps covering the screen and shows the surfaces scaled to fit.
  Form2* form = MainForm();
  if (form != nullptr && State().FullScreen == 0) {
    form->setFixedSize(width, height);
  }
  DisplaySurfaces& surfaces = Surfaces();
  for (Surface* surface :
       {&surfaces.Fore, &surfaces.ImageBuffer, &surfaces.TextBuffer, &surfaces.SavedImage,
        &surfaces.LastDispImage[0], &surfaces.LastDispImage[2], &surfaces.SpliteBuffer}) {
    surface->Resize(width, height);
  }
}

void SetDrawingSize(int width, int height) {
  State().ScreenHeight = DrawingSize(height);
  State().ScreenWidth = DrawingSize(width);
}

}  // namespace

void SetClientSize(int width, int height) {
  ResizeWindowAndSurfaces(width, height);
  SetDrawingSize(width, height);
}

void ChangeWindowSize(int width, int height) {
  ResizeWindowAndSurfaces(width, height);
  const PlayerState& s = State();
  SetTextArea(s.TextAreaTop, s.TextAreaLeft, height, width);
  SetDrawingSize(width, height);
}

void ChangeWindowSizeCommand(const Args& a) {
  ChangeWindowSize(a.Integer(0), a.Integer(1));
}

void SetCaption(const Args& a) {
  if (Form2* form = MainForm()) {
    form->setWindowTitle(a.Text(0));
  }
}
