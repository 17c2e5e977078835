#include "player/reader/PlaySnapshot.h"

#include <QWidget>

#include "player/engine/CommandSyntax.h"
#include "player/engine/Interpreter.h"
#include "player/interaction/InWindowChoice.h"
#include "player/interaction/InteractionCommands.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/FullScreen.h"
#include "player/presentation/ScreenCopies.h"
#include "player/presentation/TextOutput.h"
#include "player/presentation/WindowGeometry.h"
#include "player/reader/Backlog.h"
#include "player/reader/ReaderFolder.h"
#include "player/sound/Music.h"

namespace {

// The surfaces a snapshot keeps, in its order. LastDispImage(1) is never drawn on.
std::array<Surface*, PlaySnapshot::kSurfaces> SnapshotSurfaces() {
  DisplaySurfaces& s = Surfaces();
  return {&s.Fore,       &s.TextBuffer,       &s.ImageBuffer,     &s.SpliteBuffer,
          &s.SavedImage, &s.LastDispImage[0], &s.LastDispImage[2]};
}

// The fields that describe this process and its window rather than play: they stay as they are.
void KeepProcessFields(PlayerState& restored, const PlayerState& now) {
  restored.FileIndexText = now.FileIndexText;
  restored.DataStart = now.DataStart;
  restored.ExtractLength = now.ExtractLength;
  restored.BoundMode = now.BoundMode;
  restored.FullScreenMode = now.FullScreenMode;
  restored.DesktopMode = now.DesktopMode;
  restored.FullScreen = now.FullScreen;
  restored.SavedClientWidth = now.SavedClientWidth;
  restored.SavedClientHeight = now.SavedClientHeight;
  restored.SavedWindowTop = now.SavedWindowTop;
  restored.SavedWindowLeft = now.SavedWindowLeft;
}

}  // namespace

PlaySnapshot TakeSnapshot(QWidget* window) {
  PlaySnapshot snapshot;
  const PlayerState& s = State();
  snapshot.state = s;
  const auto surfaces = SnapshotSurfaces();
  for (size_t i = 0; i < surfaces.size(); ++i) {
    const Surface& surface = *surfaces[i];
    snapshot.surfaces[i] = {surface.Image(), surface.BasePicture(), surface.x,
                            surface.y,       surface.textColor,     surface.Font()};
  }
  snapshot.caption = window->windowTitle();
  snapshot.fullScreen = s.FullScreen != 0;
  snapshot.clientWidth = snapshot.fullScreen ? s.SavedClientWidth : Surfaces().Fore.Width();
  snapshot.clientHeight = snapshot.fullScreen ? s.SavedClientHeight : Surfaces().Fore.Height();
  snapshot.music = MusicName();
  snapshot.wait = CurrentWait();
  // The reader reaches the bar over the picture, which takes the highlight off the rows of an
  // in-window choice: the row highlighted last is the one the reader had chosen.
  if (snapshot.wait == WaitKind::Choice && s.ChoiceIndex == -1) {
    snapshot.state.ChoiceIndex = static_cast<int16_t>(LastChoiceHighlight());
  }
  snapshot.waitAt = CurrentWaitAt();
  snapshot.backlogPages = BacklogPages();
  snapshot.pageText = CurrentPageText();
  snapshot.novel = NovelName();
  return snapshot;
}

void ApplySnapshot(const PlaySnapshot& snapshot, QWidget* window) {
  PlayerState& s = State();
  SwitchFullScreen(0);
  PlayerState restored = snapshot.state;
  KeepProcessFields(restored, s);
  s = restored;
  SetClientSize(snapshot.clientWidth, snapshot.clientHeight);
  if (snapshot.fullScreen) {
    SwitchFullScreen(kTrue);
  }
  // The record's drawing size is the one the snapshot was taken at.
  s.ScreenWidth = snapshot.state.ScreenWidth;
  s.ScreenHeight = snapshot.state.ScreenHeight;
  const auto surfaces = SnapshotSurfaces();
  for (size_t i = 0; i < surfaces.size(); ++i) {
    const SurfaceSnapshot& kept = snapshot.surfaces[i];
    Surface& surface = *surfaces[i];
    surface.Restore(kept.base, kept.bitmap);
    surface.x = kept.x;
    surface.y = kept.y;
    surface.textColor = kept.textColor;
    surface.SetFont(kept.font);
  }
  window->setWindowTitle(snapshot.caption);
  RestoreBacklog(snapshot.backlogPages, snapshot.pageText);
  PlayMusicFromStart(snapshot.music);
  PresentFore();
}

void ResumeWait(const PlaySnapshot& snapshot) {
  const QString& line = State().ScriptLines[State().CurrentLine + 1];
  switch (snapshot.wait) {
    case WaitKind::Text:
      FinishLineWait();
      return;
    case WaitKind::Keys:
    case WaitKind::Mouse:
    case WaitKind::KeyIn:
      ResumeInputWait(snapshot.wait);
      return;
    case WaitKind::Choice:
      ResumeSelectEX(Args(line));
      return;
    case WaitKind::PageFull:
      ResumePageTurn(snapshot.waitAt);
      return;
    case WaitKind::Dialog:
      // The dialog's command changed nothing before it opened the dialog.
      InterpretLine(line);
      return;
    case WaitKind::None:
      return;
  }
}
