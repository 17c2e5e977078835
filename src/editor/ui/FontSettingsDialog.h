#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "editor/ui/ColourStrips.h"
#include "editor/ui/FontPreview.h"

// The font settings dialog (Form4), "フォント設定": italic, bold, size, text colour, shadow colour
// and shadow offset of the player's message text, with a live preview drawn as the player draws.
// OK appends the six font commands to the text it was given; Cancel (Esc, the close box) appends
// nothing. Every showing is a new dialog, starting from the initial values.
class FontSettingsDialog : public QDialog {
 public:
  // wizardText receives the font commands when the dialog is closed with OK.
  explicit FontSettingsDialog(QString& wizardText, QWidget* parent = nullptr);

  // The six font commands of the present settings, each line ended by CR LF.
  QString FontBlock() const;

  // Repaints the preview, the read-outs and the strips from the controls' values.
  void RedrawFontPreview();

  FontPreview* Preview() { return picture1_; }
  ColourStrips* TextColourStrips() { return picture2_; }
  ColourStrips* ShadowColourStrips() { return picture3_; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString& wizardText_;
  bool appended_ = false;
  QCheckBox* check1_;
  QCheckBox* check2_;
  QLabel* label3_;
  QScrollBar* hScroll2_;
  FontPreview* picture1_;
  QScrollBar* vScroll1_;
  QScrollBar* hScroll1_;
  ColourStrips* picture2_;
  ColourStrips* picture3_;
  QLabel* label4_;
  QLabel* label5_;
  QLineEdit* text1_;
};

// A number as the font commands and read-outs write it: a blank in the place of the sign for 0
// and more, a minus sign for less.
QString SignPlacedNumber(int value);
