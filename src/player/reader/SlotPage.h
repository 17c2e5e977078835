#pragma once

#include <QDialog>
#include <QSize>
#include <optional>
#include <vector>

#include "player/reader/PlaySnapshot.h"

class QButtonGroup;
class QToolButton;

// The slot page: pages of six save slots, each with a small picture of the screen, the date and
// the first words of the page. To save, a click writes the point play stands at into the slot
// (asking first when it holds one already); to load, a click reads the slot, and a damaged slot
// says so while the others stay usable. Where the screen has no room for the page, its slots and
// their pictures are smaller.
class SlotPage : public QDialog {
 public:
  // Saving the snapshot, or loading when it is nothing.
  SlotPage(QWidget* parent, std::optional<PlaySnapshot> toSave);

  // After a load: the saved point read from the chosen slot.
  const std::optional<PlaySnapshot>& Loaded() const { return loaded_; }

  static constexpr int kSlotsPerPage = 6;

 private:
  // Sizes the slots and the pages' buttons to the largest scale (up to their full size) at which
  // the page fits the room.
  void FitSlots(QSize room);
  void ShowPage(int page);
  void ChooseSlot(int n);

  std::optional<PlaySnapshot> toSave_;
  std::optional<PlaySnapshot> loaded_;
  std::vector<QToolButton*> slots_;
  QButtonGroup* pages_;
  int page_ = 0;
};
