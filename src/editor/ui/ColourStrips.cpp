/*
 * Builds the three-channel colour box. The constructor makes one 0..255 vertical scroll bar per
 * channel, and those sliders hold the only state, which Values, Colour and paintEvent read back. A
 * mouse move with a button held, and every release, goes through PickAtPixel, which turns pixels
 * into strip units and hands them to PickAt. PickAt sets the sliders, and each slider change
 * repaints the box and emits Changed.
 */
#include "editor/ui/ColourStrips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/ScriptNumber.h"

namespace {

// These are the box's own units: paintEvent scales the painter by them, so one unit is one column
// wide and one value high.
constexpr double kUnitsWide = 3;
constexpr double kUnitsHigh = 255;
// The strips are drawn in bands this many units high, from 255 up.
constexpr int kBand = 7;

}  // namespace

ColourStrips::ColourStrips(const QString& prefix, int firstNumber,
                           const std::array<int, 3>& initial, QWidget* parent)
    : QWidget(parent) {
  for (int channel = 0; channel < 3; ++channel) {
    auto* slider = new QScrollBar(Qt::Vertical, this);
    slider->setObjectName(prefix + QString::number(firstNumber + channel));
    slider->setRange(0, 255);
    slider->setValue(initial[channel]);
    // Every change, whether from the bar itself or from PickAt, repaints and emits Changed, so a
    // pick on a border emits Changed once for each slider whose value actually moves.
    connect(slider, &QScrollBar::valueChanged, this, [this] {
      update();
      emit Changed();
    });
    sliders_[channel] = slider;
  }
}

uint32_t ColourStrips::Colour() const {
  const std::array<int, 3> v = Values();
  // Red is the low byte: values {255, 128, 0} give 255 + 32768 = 33023, that is 0x000080FF.
  return static_cast<uint32_t>(v[0] + 256 * v[1] + 65536 * v[2]);
}

std::array<int, 3> ColourStrips::Values() const {
  return {sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value()};
}

int ColourStrips::ColumnsAt(double x) {
  int columns = 0;
  if (x <= 1) {
    columns |= 1;
  }
  // The ranges share their ends, so x = 1 gives 1|2 = 3 and x = 2 gives 2|4 = 6. Any x below 0
  // still picks red, and x above 3 picks nothing.
  if (x >= 1 && x <= 2) {
    columns |= 2;
  }
  if (x >= 2 && x <= 3) {
    columns |= 4;
  }
  return columns;
}

void ColourStrips::PickAt(double x, double y) {
  // For example, y = 127.5 rounds to 128, and y = 300 clamps to 255.
  const int value = static_cast<int>(RoundHalfEven(std::clamp(y, 0.0, kUnitsHigh)));
  const int columns = ColumnsAt(x);
  for (int channel = 0; channel < 3; ++channel) {
    if (columns & (1 << channel)) {
      sliders_[channel]->setValue(value);
    }
  }
}

void ColourStrips::PickAtPixel(QPointF position) {
  const double unitsPerPixel = kUnitsWide / width();
  const double left = position.x() * unitsPerPixel;
  const double right = left + unitsPerPixel;
  const double y = position.y() * kUnitsHigh / height();
  // Within one pixel the pointer lies on a border when the border lies inside the pixel.
  const int columns = ColumnsAt(left) | ColumnsAt(right);
  // When the pixel spans a border, floor(right) lands exactly on it. With a 30 px wide box, x =
  // 9.5 px gives left 0.95 and right 1.05, so the columns are 1|2 and x becomes 1, which picks red
  // and green.
  const double x = columns == (1 | 2) || columns == (2 | 4) ? std::floor(right) : left;
  PickAt(x, y);
}

void ColourStrips::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.scale(width() / kUnitsWide, height() / kUnitsHigh);
  const std::array<int, 3> values = Values();
  // The bands step down 255, 248, … to 3, the last one filling −4..3. Each rect ends at v and
  // shows its column's channel at v, so the top is near 0.
  for (int v = 255; v >= 3; v -= kBand) {
    for (int column = 0; column < 3; ++column) {
      std::array<int, 3> rgb = values;
      rgb[column] = v;
      painter.fillRect(QRectF(column, v - kBand, 1, kBand), QColor(rgb[0], rgb[1], rgb[2]));
    }
  }
}

void ColourStrips::mouseMoveEvent(QMouseEvent* event) {
  // Moving without a button picks nothing; only dragging picks, and the release picks once more.
  if (event->buttons() != Qt::NoButton) {
    PickAtPixel(event->position());
  }
}

void ColourStrips::mouseReleaseEvent(QMouseEvent* event) {
  PickAtPixel(event->position());
}
