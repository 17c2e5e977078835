#pragma once

// The pseudo-random numbers of the ragged edges of the screen effects.

// The next number of the sequence, a real uniformly in [0, 1). The sequence starts from a fixed
// seed, so it is the same in every run of the player.
double EffectRandom();
