#include "player/presentation/EffectRandom.h"

#include <random>

double EffectRandom() {
  static std::mt19937 generator(5489u);
  // 32 random bits scaled below 1.
  return static_cast<double>(generator()) / 4294967296.0;
}
