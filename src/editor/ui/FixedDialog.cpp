#include "editor/ui/FixedDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

namespace {

// Room in the title bar beside the caption: the window's icon, its close box and its frame.
constexpr int kTitleBarRoom = 64;

}  // namespace

void MakeFixedDialog(QDialog& dialog, const QString& caption, int width, int height) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  // A dialog narrower than its caption is widened so that the whole caption shows. Window
  // managers commonly set captions in bold and larger than the dialog's own text: room is kept
  // for a caption a quarter wider than the bold application font sets it.
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  const int captionWidth =
      QFontMetrics(titleFont).horizontalAdvance(caption) * 5 / 4 + kTitleBarRoom;
  dialog.setFixedSize(std::max(width, captionWidth), height);
}
