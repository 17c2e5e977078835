/*
 * Shows the save slots a page at a time: a row of checkable page buttons, one grid of
 * kSlotsPerPage slot buttons reused for every page, and a close button. ShowPage relabels those
 * same buttons from ReadSlotContents, and a click turns a button's position into a slot number
 * from page_. ChooseSlot then writes toSave_ into that slot or reads the slot into loaded_,
 * closing with accept on success. The constructor fits the sizes to the parent's room once, before
 * showing the first page.
 */
#include "player/reader/SlotPage.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Messages.h"
#include "player/reader/PageRoom.h"
#include "player/reader/SaveSlots.h"

namespace {

// Integer division: 60 slots at 6 per page make 10 pages, and slot n lies on page (n - 1) / 6
// counted from 0.
constexpr int kPages = kSlotCount / SlotPage::kSlotsPerPage;

// The room beside a slot's picture for its number, date and words, in pixels at full size.
constexpr int kSlotTextWidth = 230;

// The width of a page's button at full size, and the least that still shows its number.
constexpr int kPageButtonWidth = 36;
constexpr int kSmallestPageButtonWidth = 24;

// The smallest scale of the slots, where their words still can be read.
constexpr double kSmallestSlotScale = 0.4;

// The picture of a slot without a saved point: a dark frame.
QPixmap EmptyThumbnail() {
  QPixmap pixmap(kThumbnailWidth, kThumbnailHeight);
  pixmap.fill(QColor(48, 48, 48));
  return pixmap;
}

// What the slot page says of a slot it cannot load.
QString Unreadable(SlotContents::Kind kind) {
  // Only Newer and OtherNovel get their own text; any other kind, which ShowPage only passes for
  // Damaged, reads as damaged data.
  switch (kind) {
    case SlotContents::Kind::Newer:
      return QStringLiteral("(新しい版のセーブデータ)");
    case SlotContents::Kind::OtherNovel:
      return QStringLiteral("(別のノベルのセーブデータ)");
    default:
      return QStringLiteral("(壊れたセーブデータ)");
  }
}

}  // namespace

SlotPage::SlotPage(QWidget* parent, std::optional<PlaySnapshot> toSave)
    : QDialog(parent), toSave_(std::move(toSave)) {
  setWindowTitle(toSave_ ? QStringLiteral("セーブ") : QStringLiteral("ロード"));
  setObjectName(QStringLiteral("SlotPage"));
  auto* layout = new QVBoxLayout(this);

  auto* pageRow = new QHBoxLayout;
  // A button group is exclusive by default, so checking one page's button unchecks the rest; each
  // button's id is its zero-based page.
  pages_ = new QButtonGroup(this);
  for (int page = 0; page < kPages; ++page) {
    auto* button = new QPushButton(QString::number(page + 1), this);
    button->setObjectName(QStringLiteral("Page%1").arg(page + 1));
    button->setCheckable(true);
    pages_->addButton(button, page);
    pageRow->addWidget(button);
  }
  pageRow->addStretch();
  layout->addLayout(pageRow);
  // The id handed over is the zero-based page index that ShowPage expects.
  connect(pages_, &QButtonGroup::idClicked, this, [this](int page) { ShowPage(page); });

  auto* grid = new QGridLayout;
  for (int i = 0; i < kSlotsPerPage; ++i) {
    auto* slot = new QToolButton(this);
    slot->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    slot->setAutoRaise(false);
    // Two columns: slot i of a page goes to row i / 2 and column i % 2, so six slots fill three
    // rows.
    grid->addWidget(slot, i / 2, i % 2);
    // The number is worked out at click time from page_, so one set of buttons serves every page:
    // on the third page (page_ = 2) the fourth button (i = 3) chooses slot 2 * 6 + 3 + 1 = 16.
    connect(slot, &QToolButton::clicked, this,
            [this, i] { ChooseSlot(page_ * kSlotsPerPage + i + 1); });
    slots_.push_back(slot);
  }
  layout->addLayout(grid);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  FitSlots(PageRoom(parent));
  ShowPage(0);
}

void SlotPage::FitSlots(QSize room) {
  // Lowers the scale by 0.05 from 1 until the page fits the room, stopping at kSmallestSlotScale
  // even when it still does not fit; at 0.5 a slot is (160 + 230) * 0.5 = 195 by (120 + 12) * 0.5
  // = 66 pixels.
  for (double scale = 1;; scale -= 0.05) {
    for (QToolButton* slot : slots_) {
      slot->setIconSize(QSize(kThumbnailWidth, kThumbnailHeight) * scale);
      slot->setFixedSize(QSize(kThumbnailWidth + kSlotTextWidth, kThumbnailHeight + 12) * scale);
    }
    for (QAbstractButton* page : pages_->buttons()) {
      // At scale 0.5 the 36-pixel page button would be 18 wide, so it is held at 24.
      page->setFixedWidth(std::max(kSmallestPageButtonWidth, qRound(kPageButtonWidth * scale)));
    }
    // Drops the layout's cached sizes so the fixed sizes just set count in the measurement below.
    layout()->invalidate();
    const QSize needed = layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
    if ((needed.width() <= room.width() && needed.height() <= room.height()) ||
        scale <= kSmallestSlotScale) {
      return;
    }
  }
}

void SlotPage::ShowPage(int page) {
  page_ = page;
  // Checked here as well, so the first page is marked when the constructor calls ShowPage(0).
  pages_->button(page)->setChecked(true);
  for (int i = 0; i < kSlotsPerPage; ++i) {
    const int n = page * kSlotsPerPage + i + 1;
    QToolButton* slot = slots_[i];
    // Names follow the slot number padded to two digits (slot 7 is Slot07), so they change with
    // the page.
    slot->setObjectName(QStringLiteral("Slot%1").arg(n, 2, 10, QLatin1Char('0')));
    // Each showing reads its six slots afresh, so a slot written since the last view shows as it
    // now stands.
    const SlotContents contents = ReadSlotContents(n);
    const QString number = QStringLiteral("No.%1").arg(n, 2, 10, QLatin1Char('0'));
    switch (contents.kind) {
      case SlotContents::Kind::Empty:
        slot->setIcon(EmptyThumbnail());
        slot->setText(number + QStringLiteral("\n―― 空き ――"));
        // An empty slot can only be chosen to save into; on a load page it is disabled.
        slot->setEnabled(toSave_.has_value());
        break;
      case SlotContents::Kind::Saved:
        slot->setIcon(QPixmap::fromImage(contents.summary.thumbnail));
        slot->setText(number + QStringLiteral("  ") +
                      contents.summary.saved.toString(QStringLiteral("yyyy/MM/dd HH:mm")) + u'\n' +
                      contents.summary.words);
        slot->setEnabled(true);
        break;
      case SlotContents::Kind::Damaged:
      case SlotContents::Kind::Newer:
      case SlotContents::Kind::OtherNovel:
        slot->setIcon(EmptyThumbnail());
        slot->setText(number + u'\n' + Unreadable(contents.kind));
        // Unreadable slots stay clickable: a save can overwrite them, and a load shows ReadSlot's
        // reason.
        slot->setEnabled(true);
        break;
    }
  }
}

void SlotPage::ChooseSlot(int n) {
  const QString caption = QStringLiteral("ZUNTA");
  if (toSave_) {
    // Asks for any slot that is not Empty, damaged or foreign ones included; any answer but Yes
    // leaves the page open.
    if (ReadSlotContents(n).kind != SlotContents::Kind::Empty &&
        QMessageBox::question(this, caption,
                              QStringLiteral("スロット %1 に上書きしますか？").arg(n)) !=
            QMessageBox::Yes) {
      return;
    }
    const QString problem = WriteSlot(n, *toSave_);
    if (!problem.isEmpty()) {
      ShowMessage(this, QMessageBox::Warning, caption,
                  QStringLiteral("スロット %1 にセーブできませんでした。\n%2").arg(n).arg(problem));
      return;
    }
    accept();
    return;
  }
  QString why;
  // Assigned even on failure, so Loaded() holds nothing after an unreadable slot while the page
  // stays open for another choice.
  loaded_ = ReadSlot(n, &why);
  if (!loaded_) {
    ShowMessage(this, QMessageBox::Warning, caption, why);
    // Rereads the shown page so every slot shows what its file holds after the failed load.
    ShowPage(page_);
    return;
  }
  accept();
}
