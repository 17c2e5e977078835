/*
 * Builds the font settings dialog at fixed pixel places and keeps its preview in step with every
 * control. Each check box, scroll bar, colour strip set, sample text edit, drop and pixel ratio
 * change calls RedrawFontPreview. RedrawFontPreview clears the page, prints the sample with its
 * shadow, prints the drag-and-drop hint from the top-left corner and refreshes the read-outs.
 * FontBlock turns the same controls into six font commands, and done appends them to the caller's
 * text once, on OK. SignPlacedNumber gives every number in read-outs and commands its sign place.
 */
#include "editor/ui/FontSettingsDialog.h"

#include "editor/ui/FixedDialog.h"

namespace {

// The face the player's message text starts with, and the sizes of the preview's texts.
const QString kFace = QStringLiteral("ＭＳ ゴシック");
constexpr double kHintPoints = 12;
// Used only for the page's first font; the first redraw takes the size bar's value, 18.
constexpr double kSamplePointsAtStart = 9;
// Where the sample text stands in the preview, in pixels.
constexpr double kSampleX = 20;
// The sample's top-left is 20 pixels in and 45 pixels down, below the hint printed from the page's
// top.
constexpr double kSampleY = 45;

// The range is set before the value, so the value is clamped to the intended range; place is in
// the dialog's pixel coordinates.
QScrollBar* MakeScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation,
                          int minimum, int maximum, int value, QRect place) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(minimum, maximum);
  bar->setValue(value);
  bar->setGeometry(place);
  return bar;
}

// adjustSize after the text makes the label exactly as wide as its text; later text changes call
// it again.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(at);
  label->adjustSize();
  return label;
}

// "R：G：B" of a colour's three values, each with its sign place.
QString ColourReadOut(const std::array<int, 3>& values) {
  return SignPlacedNumber(values[0]) + u'：' + SignPlacedNumber(values[1]) + u'：' +
         SignPlacedNumber(values[2]);
}

// The same three values with ASCII colons, as the font commands write them: {0, 120, 255} gives "
// 0: 120: 255".
QString Triple(const std::array<int, 3>& values) {
  return SignPlacedNumber(values[0]) + u':' + SignPlacedNumber(values[1]) + u':' +
         SignPlacedNumber(values[2]);
}

}  // namespace

// Example: 5 gives " 5", 0 gives " 0" and -3 gives "-3", so numbers of the same digits line up
// whatever their sign.
QString SignPlacedNumber(int value) {
  return value >= 0 ? u' ' + QString::number(value) : QString::number(value);
}

FontSettingsDialog::FontSettingsDialog(QString& wizardText, QWidget* parent)
    : QDialog(parent), wizardText_(wizardText) {
  // 425 by 264 pixels; MakeFixedDialog only ever widens it for the caption.
  MakeFixedDialog(*this, QStringLiteral("フォント設定"), 425, 264);

  check1_ = new QCheckBox(QStringLiteral("イタリック"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(8, 8, 81, 17);
  check2_ = new QCheckBox(QStringLiteral("ボールド"), this);
  check2_->setObjectName(QStringLiteral("Check2"));
  check2_->setGeometry(8, 24, 121, 17);
  label3_ = new QLabel(QStringLiteral("フォントサイズ：18"), this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setGeometry(96, 10, 153, 17);
  // Font size runs from 1 to 72 and starts at 18, matching the label's first text.
  hScroll2_ = MakeScrollBar(this, "HScroll2", Qt::Horizontal, 1, 72, 18, {96, 24, 193, 17});

  picture1_ = new FontPreview(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(8, 48, 265, 97);
  picture1_->Page().SetFont({kFace, kSamplePointsAtStart, false, false});
  // Shadow offsets run from -10 to 10 and both start at 2; the vertical bar stands right of the
  // preview, the horizontal one below it.
  vScroll1_ = MakeScrollBar(this, "VScroll1", Qt::Vertical, -10, 10, 2, {272, 48, 17, 97});
  hScroll1_ = MakeScrollBar(this, "HScroll1", Qt::Horizontal, -10, 10, 2, {8, 144, 265, 17});

  // The strips lie under their sliders, which cover the strips' upper part.
  picture2_ = new ColourStrips(QStringLiteral("FRG"), 3, {0, 120, 255}, this);
  picture2_->setObjectName(QStringLiteral("Picture2"));
  picture2_->setGeometry(304, 48, 49, 145);
  picture3_ = new ColourStrips(QStringLiteral("FRG"), 0, {0, 0, 0}, this);
  picture3_->setObjectName(QStringLiteral("Picture3"));
  picture3_->setGeometry(360, 48, 49, 145);
  for (ColourStrips* strips : {picture2_, picture3_}) {
    for (int channel = 0; channel < 3; ++channel) {
      // Each slider stands 16 pixels right of the one before and is 17 wide, so neighbours overlap
      // by one pixel; each is 81 high within the 145-pixel strips.
      strips->Slider(channel)->setGeometry(16 * channel, 0, 17, 81);
    }
  }

  MakeLabel(this, "Label1", QStringLiteral("R  G  B    R  G  B"), {305, 32});
  MakeLabel(this, "Label2", QStringLiteral("トップ　　　　背景"), {304, 208});
  label4_ = MakeLabel(this, "Label4", QStringLiteral("前景色："), {16, 166});
  label5_ = MakeLabel(this, "Label5", QStringLiteral("前景色："), {16, 182});

  text1_ = new QLineEdit(QStringLiteral("テスト文字列"), this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(16, 200, 249, 18);
  // The OK and Cancel row sits 230 pixels down, below the sample text box, which spans 200 to 218.
  AddOkAndCancel(*this, 230);

  // clicked, not toggled, so a setChecked from code does not redraw on its own.
  connect(check1_, &QCheckBox::clicked, this, &FontSettingsDialog::RedrawFontPreview);
  connect(check2_, &QCheckBox::clicked, this, &FontSettingsDialog::RedrawFontPreview);
  for (QScrollBar* bar : {hScroll1_, hScroll2_, vScroll1_}) {
    connect(bar, &QScrollBar::valueChanged, this, &FontSettingsDialog::RedrawFontPreview);
  }
  connect(picture2_, &ColourStrips::Changed, this, &FontSettingsDialog::RedrawFontPreview);
  connect(picture3_, &ColourStrips::Changed, this, &FontSettingsDialog::RedrawFontPreview);
  connect(text1_, &QLineEdit::textChanged, this, &FontSettingsDialog::RedrawFontPreview);
  connect(picture1_, &FontPreview::Dropped, this, &FontSettingsDialog::RedrawFontPreview);
  connect(picture1_, &FontPreview::PixelRatioChanged, this, &FontSettingsDialog::RedrawFontPreview);
  // Drawn once so the dialog is complete before showing; showEvent draws again on each showing.
  RedrawFontPreview();
}

void FontSettingsDialog::RedrawFontPreview() {
  Surface& page = picture1_->Page();
  // Clearing first removes the previous sample and hint before anything is printed again.
  page.Clear();
  // check2_ is the bold box and check1_ the italic one, matching FontBlock's use of them.
  page.SetFont(
      {kFace, static_cast<double>(hScroll2_->value()), check2_->isChecked(), check1_->isChecked()});
  page.textColor = picture2_->Colour();
  // The shadow takes the shadow colour and the offsets, the horizontal bar as x and the vertical
  // bar as y.
  const TextShadow shadow{picture3_->Colour(), static_cast<double>(hScroll1_->value()),
                          static_cast<double>(vScroll1_->value())};
  PrintWithShadow(page, kSampleX, kSampleY, text1_->text(), shadow, false);
  page.SetFont({kFace, kHintPoints, false, false});
  // The print position is set so that the hint starts at the page's corner, whatever position the
  // sample left.
  page.x = 0;
  page.y = 0;
  page.Print(QStringLiteral("ココにファイルをドラッグ＆ドロップすると背景に画像を表示できます"),
             false);
  // update schedules paintEvent, which copies the page into the box.
  picture1_->update();

  // For example, the size bar at 24 shows "フォントサイズ：24".
  label3_->setText(QStringLiteral("フォントサイズ：") + QString::number(hScroll2_->value()));
  // The foreground is the text's colour, the background its shadow's, as under the strips.
  label4_->setText(QStringLiteral("前景色：") + ColourReadOut(picture2_->Values()));
  label4_->adjustSize();
  label5_->setText(QStringLiteral("背景色：") + ColourReadOut(picture3_->Values()));
  label5_->adjustSize();
}

QString FontSettingsDialog::FontBlock() const {
  // Each command ends with ":>" and CR LF. With the controls as they start, the six lines are
  // "<SetFontItalic: 0:>", "<SetFontBold: 0:>", "<SetFontShadowColor : 0: 0: 0:>", "<SetFontColor
  // : 0: 120: 255:>", "<SetShadowOffset: 2: 2:>" and "<SetFontSize: 18:>".
  const QString end = QStringLiteral(":>\r\n");
  return QStringLiteral("<SetFontItalic:") + SignPlacedNumber(check1_->isChecked() ? 1 : 0) + end +
         QStringLiteral("<SetFontBold:") + SignPlacedNumber(check2_->isChecked() ? 1 : 0) + end +
         QStringLiteral("<SetFontShadowColor :") + Triple(picture3_->Values()) + end +
         QStringLiteral("<SetFontColor :") + Triple(picture2_->Values()) + end +
         QStringLiteral("<SetShadowOffset:") + SignPlacedNumber(hScroll1_->value()) + u':' +
         SignPlacedNumber(vScroll1_->value()) + end + QStringLiteral("<SetFontSize:") +
         SignPlacedNumber(hScroll2_->value()) + end;
}

void FontSettingsDialog::done(int result) {
  // OK takes the settings, once; Cancel, Esc and the close box leave the text as it was.
  if (result == QDialog::Accepted && !appended_) {
    appended_ = true;
    wizardText_ += FontBlock();
  }
  // The base done hides the dialog and ends exec with result.
  QDialog::done(result);
}

void FontSettingsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base class has shown the widget, so every showing starts from a fresh drawing.
  RedrawFontPreview();
}
