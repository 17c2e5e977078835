#include "editor/ui/FixedDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>

namespace {

// Room in the title bar beside the caption: the window's icon, its close box and its frame.
constexpr int kTitleBarRoom = 64;

// The height of a row of buttons, and the margin at its right.
constexpr int kButtonRowHeight = 28;
constexpr int kButtonRowMargin = 8;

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

QDialogButtonBox* AddOkAndCancel(QDialog& dialog, int y) {
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OkButton"));
  ok->setDefault(true);
  QPushButton* cancel =
      buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  buttons->setGeometry(kButtonRowMargin, y, dialog.width() - 2 * kButtonRowMargin,
                       kButtonRowHeight);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}
