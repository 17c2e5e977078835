/*
 * Builds the Qt font from face and size, then applies bold and italic.
 */
#include "platform/SurfaceFonts.h"

#include "platform/FontFaces.h"

QFont MakeQtFont(const SurfaceFont& font) {
  QFont qfont = WindowsFaceFont(font.face, font.points);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}
