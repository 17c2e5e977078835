#include "player/presentation/Form2.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "player/engine/EndOfPlay.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"

namespace {

Form2* mainForm = nullptr;

}  // namespace

Form2::Form2() {
  mainForm = this;
  setWindowTitle(QStringLiteral("ただいまヘッダ解析中です。少々お待ちください。"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(Surfaces().Fore.Width(), Surfaces().Fore.Height());
}

Form2::~Form2() {
  if (mainForm == this) {
    mainForm = nullptr;
  }
}

void Form2::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage& fore = Surfaces().Fore.Image();
  if (fore.size() != size()) {
    painter.fillRect(rect(), Qt::black);
  }
  painter.drawImage(0, 0, fore);
}

// A key press or a left click is input for the waiting script and ends the pacing of step text.
void Form2::keyPressEvent(QKeyEvent* event) {
  State().InputArrived = 1;
  State().StepTextPacing = 0;
}

void Form2::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    State().InputArrived = 1;
    State().StepTextPacing = 0;
  }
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

Form2* MainForm() {
  return mainForm;
}
