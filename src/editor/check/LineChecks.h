#pragma once

#include <vector>

#include "editor/check/CheckedNovel.h"
#include "editor/check/Finding.h"

// Checks line index of script: what the player would pass over without a word, or stop at.
void CheckLine(CheckedNovel& novel, const CheckedScript& script, int index,
               std::vector<Finding>& findings);
