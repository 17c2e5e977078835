#pragma once

#include <QFont>
#include <QString>

// The font a surface prints with: a face name, a size in points and two styles.
struct SurfaceFont {
  QString face;
  double points = 9;
  bool bold = false;
  bool italic = false;
};

// The Qt font for a surface font: the size in pixels is round(points x 96 / 72), and the Windows
// faces "ＭＳ ゴシック" and "ＭＳ Ｐゴシック" are mapped to installed faces of the same widths.
QFont MakeQtFont(const SurfaceFont& font);
