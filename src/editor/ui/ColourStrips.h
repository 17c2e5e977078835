#pragma once

#include <QScrollBar>
#include <QWidget>
#include <array>

// The colour picker of the font settings dialog: three vertical sliders for red, green and blue
// over the upper part of three strips. In its own units the box is 3 wide (one column per
// channel, red, green, blue from the left) and 255 high; each column shows the colour with its
// channel running from 0 at the top to 255 at the bottom. Pressing and dragging in the box sets
// the channels of the columns under the pointer to the height it points at.
class ColourStrips : public QWidget {
  Q_OBJECT

 public:
  // The sliders are named prefix + their number, from firstNumber on.
  ColourStrips(const QString& prefix, int firstNumber, const std::array<int, 3>& initial,
               QWidget* parent = nullptr);

  QScrollBar* Slider(int channel) { return sliders_[channel]; }
  // The colour of the three sliders, 0x00BBGGRR.
  uint32_t Colour() const;
  // The values of the three sliders, red first.
  std::array<int, 3> Values() const;

  // Sets the channels of the columns at x (strip units) to y (strip units, clamped to 0..255,
  // rounded half to even). x up to 1 picks red, 1 to 2 green, 2 to 3 blue: a border picks both
  // of its columns.
  void PickAt(double x, double y);

  // The columns that x (strip units) points at: bit 0 red, bit 1 green, bit 2 blue.
  static int ColumnsAt(double x);

 signals:
  void Changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Picks at a pointer position in pixels. A pixel points at every column its width touches,
  // so the pixel that holds a column border points at that border.
  void PickAtPixel(QPointF position);

  std::array<QScrollBar*, 3> sliders_;
};
