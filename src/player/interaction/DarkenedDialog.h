#pragma once

#include <QDialog>
#include <QPushButton>
#include <QRect>
#include <functional>

#include "platform/Surface.h"

// A small borderless modal dialog over the middle of the player window, its background the
// darkened part of the picture beneath it. It cannot be closed or cancelled: only its own
// confirmation hides it.
class DarkenedDialog : public QDialog {
 public:
  DarkenedDialog(int width, int height);

  // Centres the dialog on the player window, takes the darkened picture beneath it as its
  // background and waits until it is hidden. The window's frame is taken into account when
  // finding the picture beneath, except in full-screen mode unless frameInFullScreen.
  void RunOverPlayer(bool frameInFullScreen);

 protected:
  // The dialog's "OK" button, Command1: its default button, disabled until there is something
  // to confirm.
  QPushButton* AddOkButton(const QRect& geometry);

  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void reject() override;

 private:
  Surface background_;
};

// What a right click on a darkened dialog offers the reader, at the pointer's place on the screen
// (saving and loading while play waits at the dialog); nothing unless the reader's layer sets it.
// A fault the offer raises (a load, which resumes play elsewhere) closes the dialog and stops its
// command.
void SetDialogOffer(std::function<void(QWidget* dialog, const QPoint& at)> offer);
