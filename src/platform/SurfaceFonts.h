#pragma once

#include <QFont>

#include "platform/Surface.h"

// The Qt font for a surface font: the size in pixels is round(points x 96 / 72), and the Windows
// faces "ＭＳ ゴシック" and "ＭＳ Ｐゴシック" are mapped to installed faces of the same widths.
QFont MakeQtFont(const SurfaceFont& font);
