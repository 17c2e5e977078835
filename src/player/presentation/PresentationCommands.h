#pragma once

// The script commands of the presentation: the window, pictures and sprites, text, pages, screen
// update effects and tone-down.

#include "player/presentation/EffectShake.h"
#include "player/presentation/Effects.h"
#include "player/presentation/Pages.h"
#include "player/presentation/Pictures.h"
#include "player/presentation/TextArea.h"
#include "player/presentation/TextCommands.h"
#include "player/presentation/TextOutput.h"
#include "player/presentation/ToneDown.h"
#include "player/presentation/WindowGeometry.h"
