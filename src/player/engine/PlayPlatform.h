#pragma once

#include "core/platform/Clock.h"
#include "core/platform/EventWait.h"

// The platform that play runs on, as play sees it: its clock and its one blocking wait. Every
// wait of the player goes through PlayEvents (see core/platform/Waiting.h for the waits built on
// it), and every time it reads comes from PlayClock.

const Clock& PlayClock();
EventWait& PlayEvents();
