#include "player/presentation/WindowGeometry.h"

#include <QWidget>
#include <algorithm>
#include <optional>

#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PlayWidget.h"
#include "player/presentation/PresentationCommands.h"
#include "player/presentation/TextArea.h"

namespace {

bool playResizing = false;
// The size play last gave the window, as far as the window's limits let it; none before that.
QSize playSize;

// Every surface takes the client size, and the window the window size (the client size unless
// the reader's own size is given back).
void ResizeWindowAndSurfaces(int width, int height, std::optional<QSize> windowSize = {}) {
  // A window needs at least one pixel each way.
  width = std::max(width, 1);
  height = std::max(height, 1);
  // In full screen the window keeps covering the screen and shows the surfaces scaled to fit.
  // Out of it the window takes the size; the reader may resize it afterwards, and the picture is
  // then shown scaled in it.
  QWidget* form = PlayWidget();
  if (form != nullptr && State().FullScreen == 0) {
    playResizing = true;
    form->resize(windowSize.value_or(QSize(width, height)));
    playResizing = false;
    // What the window takes of the size, asked now: the window system may carry it out later.
    playSize = QSize(width, height).expandedTo(form->minimumSize()).boundedTo(form->maximumSize());
  }
  DisplaySurfaces& surfaces = Surfaces();
  for (Surface* surface :
       {&surfaces.Fore, &surfaces.ImageBuffer, &surfaces.TextBuffer, &surfaces.SavedImage,
        &surfaces.LastDispImage[0], &surfaces.LastDispImage[2], &surfaces.SpliteBuffer}) {
    if (!surface->Resize(width, height)) {
      throw ScriptError(
          QStringLiteral("%1 x %2 の画面を作るためのメモリが足りません。").arg(width).arg(height));
    }
  }
}

void SetDrawingSize(int width, int height) {
  State().ScreenHeight = DrawingSize(height);
  State().ScreenWidth = DrawingSize(width);
}

}  // namespace

bool ReaderSizedWindow() {
  const QWidget* form = PlayWidget();
  return form != nullptr && !playResizing && State().FullScreen == 0 && playSize.isValid() &&
         form->size() != playSize;
}

void SetClientSize(int width, int height) {
  ResizeWindowAndSurfaces(width, height);
  SetDrawingSize(width, height);
}

void SetClientSizeInReaderWindow(int width, int height, QSize windowSize) {
  ResizeWindowAndSurfaces(width, height, windowSize);
  SetDrawingSize(width, height);
}

void ChangeWindowSize(int width, int height) {
  ResizeWindowAndSurfaces(width, height);
  const PlayerState& s = State();
  SetTextArea(s.TextAreaTop, s.TextAreaLeft, height, width);
  SetDrawingSize(width, height);
}

void ChangeWindowSizeCommand(const Args& a) {
  constexpr int kLargestSize = 4096;
  const int16_t width = a.Integer(0);
  const int16_t height = a.Integer(1);
  if (width < 1 || width > kLargestSize || height < 1 || height > kLargestSize) {
    throw ScriptError(QStringLiteral("ウィンドウの大きさ %1 x %2 は範囲 (1〜4096) の外です。")
                          .arg(width)
                          .arg(height));
  }
  ChangeWindowSize(width, height);
}

void SetCaption(const Args& a) {
  if (QWidget* form = PlayWidget()) {
    form->setWindowTitle(a.Text(0));
  }
}
