/*
 * Writes a sound problem to standard error as one line with a prefix.
 */
#include "player/sound/SoundProblems.h"

#include <iostream>

void ReportSoundProblem(const QString& text) {
  std::cerr << "ZUNTA: " << text.toStdString() << std::endl;
}
