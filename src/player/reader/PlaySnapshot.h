#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

#include "platform/Surface.h"
#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"

class QWidget;

// One surface as it stands: its bitmap, base picture, drawing position, text colour and font.
struct SurfaceSnapshot {
  QImage bitmap;
  QImage base;
  double x = 0;
  double y = 0;
  uint32_t textColor = 0;
  SurfaceFont font;
};

// Everything the reader sees and play depends on at a wait: the player state, every surface, the
// caption, the window's client size and full screen, the music and the wait play stands in.
struct PlaySnapshot {
  // The surfaces in the order of kSnapshotSurfaces.
  static constexpr int kSurfaces = 7;

  PlayerState state;
  std::array<SurfaceSnapshot, kSurfaces> surfaces;
  QString caption;
  int clientWidth = 0;  // the window's client size out of full screen
  int clientHeight = 0;
  bool fullScreen = false;
  QString music;  // the piece that plays, as the script named it; empty for none
  WaitKind wait = WaitKind::None;
  int waitAt = 0;  // for a page-full wait, the index of the next character of the line's text
  QStringList backlogPages;  // the words of the pages before, oldest first
  QString pageText;          // the words on the page
  QString novel;             // the name of the novel played (see ReaderFolder.h)
};

// Takes play as it stands in the window.
PlaySnapshot TakeSnapshot(QWidget* window);

// Puts play back as the snapshot took it: the window size and full screen first, then the state,
// the surfaces and the caption, and the music from the start of its piece. What belongs to this
// process rather than to play (the bound data's index, the window's place) stays.
void ApplySnapshot(const PlaySnapshot& snapshot, QWidget* window);

// Goes on waiting as play waited when the snapshot was taken: the resume of a PlayRestart.
void ResumeWait(const PlaySnapshot& snapshot);
