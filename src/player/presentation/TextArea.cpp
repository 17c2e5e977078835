/*
 * Stores the text area in PlayerState and places TextBuffer's drawing position from it. An area
 * with no height or no width is reported on standard error. With a display, the reader is also
 * asked whether to go on.
 */
#include "player/presentation/TextArea.h"

#include <QMessageBox>
#include <iostream>

#include "platform/Messages.h"
#include "platform/Process.h"
#include "player/engine/EndOfPlay.h"
#include "player/engine/PlayerState.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/PlayWidget.h"
#include "player/presentation/PresentationCommands.h"

namespace {

// Asks whether play goes on with an invalid text area; No is the default. Without a display
// nobody can answer, and the answer is No.
bool ContinueWithInvalidArea() {
  const QString text = QStringLiteral("無効な値が設定されました。続行しますか？");
  const QString caption = QStringLiteral("Vexlo Text Novel Viewer ZUNTA");
  // Written before any dialog, so the message is kept even when no display can show it.
  std::cerr << caption.toStdString() << ": " << text.toStdString() << std::endl;
  if (RunsWithoutDisplay()) {
    return false;
  }
  AwaitPlaced(PlayWidget());
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Yes | QMessageBox::No,
                  PlayWidget());
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

void SetTextArea(double top, double left, double bottom, double right) {
  PlayerState& s = State();
  s.TextAreaTop = top;
  s.TextAreaLeft = left;
  s.TextAreaBottom = bottom;
  s.TextAreaRight = right;
  // The area is already stored when the question is asked, so play that goes on keeps the invalid
  // area.
  if ((top >= bottom || left >= right) && !ContinueWithInvalidArea()) {
    EndPlay();
  }
  PosInit();
}

void PosInit() {
  Surface& page = Surfaces().TextBuffer;
  page.y = State().TextAreaTop;
  page.x = State().TextAreaRight;
}

void TextLineBreak() {
  Surface& page = Surfaces().TextBuffer;
  page.Print(QString(), true);
  // The line break moves y down one line height first, so each row lies a line height plus
  // CharSpaceY below the one before.
  page.y += State().CharSpaceY;
}

void SetTextAreaCommand(const Args& a) {
  SetTextArea(a.Number(0), a.Number(1), a.Number(2), a.Number(3));
}

void PosInitCommand(const Args&) {
  PosInit();
}

void Locate(const Args& a) {
  State().CursorX = a.Number(0);
  State().CursorY = a.Number(1);
}
