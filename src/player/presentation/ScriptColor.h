#pragma once

#include <cstdint>

// The colour a script gives as red, green and blue: each component rounded to a whole number and
// held within 0..255; the colour is red + 256 x green + 65536 x blue.
uint32_t ScriptColor(double red, double green, double blue);
