#include "player/reader/ReaderLayer.h"

#include "player/engine/EndOfPlay.h"
#include "player/engine/PlayerState.h"
#include "player/interaction/ExitBar.h"
#include "player/presentation/FullScreen.h"
#include "player/reader/ReaderBar.h"

void InstallReaderLayer(QWidget*) {
  std::vector<ReaderButton> buttons = {
      {QStringLiteral("全画面"), [] { SwitchFullScreen(State().FullScreen != 0 ? 0 : -1); }},
      {QStringLiteral("終了"), CloseRequest},
  };
  CreateReaderBar(ExitBarWidget(), buttons);
}
