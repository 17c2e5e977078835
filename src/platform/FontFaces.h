#pragma once

#include <QFont>
#include <QString>

// Fonts asked for by their Windows face names. The faces "ＭＳ ゴシック" and "ＭＳ Ｐゴシック" are
// mapped to installed faces of the same widths (fixed-width and proportional Gothic), chosen by
// their measured metrics; sizes are pixels as the original platform computes them at 96 dpi.

// The font of face at points: round(points x 96 / 72) pixels, within 1 to 2048.
QFont WindowsFaceFont(const QString& face, double points);

// The size in points that a font asked for at points really gets, its whole pixels measured
// back in points (13 points are 17 pixels, which are 12.75 points).
double WindowsFacePoints(double points);
