#include "player/presentation/Form2.h"

#include <QCloseEvent>
#include <QPainter>

#include "player/engine/EndOfPlay.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"

namespace {

Form2* mainForm = nullptr;

}  // namespace

Form2::Form2() {
  mainForm = this;
  setWindowTitle(QStringLiteral("ただいまヘッダ解析中です。少々お待ちください。"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(640, 480);
}

Form2::~Form2() {
  if (mainForm == this) {
    mainForm = nullptr;
  }
}

void Form2::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
}

void Form2::closeEvent(QCloseEvent* event) {
  switch (CurrentPlayPhase()) {
    case PlayPhase::Playing:
      if (State().JumpAtCloseLine != 0) {
        event->ignore();
        CloseRequest();
        return;
      }
      EndPlay();
    case PlayPhase::Stopped:
      EndPlay(kScriptErrorStatus);
    case PlayPhase::NotStarted:
    case PlayPhase::Finished:
      EndPlay();
  }
}

Form2* MainForm() { return mainForm; }
