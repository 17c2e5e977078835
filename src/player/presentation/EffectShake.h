#pragma once

#include "player/engine/CommandSyntax.h"

// <DispEffect:a:b:> shakes the screen when a is 0: sideways when b is 0, else up and down. The
// picture jumps alternately one way and back by n pixels while n shrinks from 25 to 0 and ends
// exactly as it was. Fore is kept in LastDispImage(0) first, also when a is not 0.
void DispEffect(const Args& a);
