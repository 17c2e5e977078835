#include "platform/FontFaces.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/ScriptNumber.h"

namespace {

// The pixel size the faces are measured at: 14.25 points at 96 dpi.
constexpr int kProbePixels = 19;
// Pixel sizes beyond these are no text a window can show.
constexpr int kLargestPixels = 2048;

// The installed candidates, best first: for a fixed-width face those whose full-width characters
// are one pixel size wide and whose half-width characters are half that come first; then the one
// whose line height is nearest the pixel size.
QStringList RankFaces(const QStringList& candidates, bool fixedWidth) {
  struct Ranked {
    QString family;
    double score;
  };
  std::vector<Ranked> ranked;
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : candidates) {
    if (!installed.contains(family)) {
      continue;
    }
    QFont font(family);
    font.setPixelSize(kProbePixels);
    const QFontMetricsF metrics(font);
    const double wide = metrics.horizontalAdvance(QStringLiteral("あ"));
    const double narrow = metrics.horizontalAdvance(QStringLiteral("A"));
    const bool widthsMatch =
        !fixedWidth || (std::abs(wide - kProbePixels) < 0.5 && std::abs(2 * narrow - wide) < 0.5);
    const double lineGap = std::abs(metrics.height() - kProbePixels);
    ranked.push_back({family, (widthsMatch ? 0 : 1000) + lineGap});
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return a.score < b.score; });
  QStringList faces;
  for (const Ranked& r : ranked) {
    faces.append(r.family);
  }
  return faces;
}

// Maps a Windows face to the installed faces that stand in for it, the first time it is used.
void InstallSubstitution(const QString& face) {
  struct Stand {
    QString face;
    QStringList candidates;
    bool fixedWidth;
    bool installed;
  };
  static Stand stands[] = {
      {QStringLiteral("ＭＳ ゴシック"),
       {QStringLiteral("IPAGothic"), QStringLiteral("Ume Gothic")},
       true,
       false},
      {QStringLiteral("ＭＳ Ｐゴシック"),
       {QStringLiteral("IPAPGothic"), QStringLiteral("Ume P Gothic")},
       false,
       false},
  };
  for (Stand& stand : stands) {
    if (stand.face == face && !stand.installed) {
      stand.installed = true;
      QFont::insertSubstitutions(stand.face, RankFaces(stand.candidates, stand.fixedWidth));
    }
  }
}

int PixelsOf(double points) {
  return std::max(
      1, static_cast<int>(RoundHalfEven(std::clamp(points * 96 / 72, 1.0, 1.0 * kLargestPixels))));
}

}  // namespace

QFont WindowsFaceFont(const QString& face, double points) {
  InstallSubstitution(face);
  QFont font(face);
  font.setPixelSize(PixelsOf(points));
  return font;
}

double WindowsFacePoints(double points) {
  return PixelsOf(points) * 72.0 / 96;
}
