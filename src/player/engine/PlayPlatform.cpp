/*
 * Binds play's clock and its event wait to the desktop platform's.
 */
#include "player/engine/PlayPlatform.h"

#include "platform/Clock.h"
#include "platform/Events.h"

const Clock& PlayClock() {
  return DesktopClock();
}

EventWait& PlayEvents() {
  return DesktopEvents();
}
