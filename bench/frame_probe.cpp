// Clicks a window through XTest and records when its contents change, from the X server's damage
// reports: how long after the click the first changed frame came, and the gaps between the frames
// that followed until the window stayed still.
//
//   frame_probe WINDOW [STILL_MS]
//
// WINDOW is the window's id (decimal or 0x hex). Every time is the X server's own (its millisecond
// timestamps), so the figures say when the server drew, not when this probe got round to reading
// about it. The click's time is that of a property change made on the probe's own window just
// before it. Reports less than 2 ms apart belong to the same frame (one repaint may reach the
// server as several rectangles). The probe stops when no report has come for STILL_MS (300 unless
// given) and prints one line: the first frame's delay, the number of frames, the longest and the
// mean gap, all in milliseconds; or fails when nothing changed within 5 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Waits up to timeoutMs for the display to have an event; returns whether one is there.
bool WaitForEvent(Display* display, double timeoutMs) {
  if (XPending(display) > 0) {
    return true;
  }
  pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
  return poll(&descriptor, 1, static_cast<int>(timeoutMs)) > 0 && XPending(display) > 0;
}

// Drops every damage report that is queued or arrives within the next stillMs.
void DrainDamage(Display* display, Damage damage, double stillMs) {
  XEvent event;
  while (WaitForEvent(display, stillMs)) {
    XNextEvent(display, &event);
  }
  XDamageSubtract(display, damage, None, None);
  XSync(display, False);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: frame_probe WINDOW [STILL_MS]\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const double stillMs = argc > 2 ? std::atof(argv[2]) : 300;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "frame_probe: no X display\n");
    return 1;
  }
  int damageEvent = 0;
  int damageError = 0;
  int xtest[4];
  if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
      !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
    std::fprintf(stderr, "frame_probe: the display has no DAMAGE or XTEST extension\n");
    return 1;
  }
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) {
    std::fprintf(stderr, "frame_probe: no window %s\n", argv[1]);
    return 1;
  }
  int centreX = 0;
  int centreY = 0;
  Window child;
  XTranslateCoordinates(display, window, attributes.root, attributes.width / 2,
                        attributes.height / 2, &centreX, &centreY, &child);

  const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
  DrainDamage(display, damage, stillMs);

  const Window marker = XCreateSimpleWindow(display, attributes.root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, marker, PropertyChangeMask);
  const Atom clickAtom = XInternAtom(display, "FRAME_PROBE_CLICK", False);
  XTestFakeMotionEvent(display, -1, centreX, centreY, CurrentTime);
  XSync(display, False);
  DrainDamage(display, damage, 50);
  XChangeProperty(display, marker, clickAtom, XA_STRING, 8, PropModeReplace, nullptr, 0);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);

  Time click = 0;
  std::vector<Time> frames;
  XEvent event;
  while (WaitForEvent(display, frames.empty() ? 5000 : stillMs)) {
    XNextEvent(display, &event);
    if (event.type == PropertyNotify && event.xproperty.atom == clickAtom) {
      click = event.xproperty.time;
    } else if (event.type == damageEvent + XDamageNotify) {
      const Time at = reinterpret_cast<const XDamageNotifyEvent&>(event).timestamp;
      if (frames.empty() || at - frames.back() >= 2) {
        frames.push_back(at);
      }
    }
  }
  if (frames.empty() || click == 0) {
    std::fprintf(stderr, "frame_probe: the window did not change within 5 s of the click\n");
    return 1;
  }
  Time longest = 0;
  for (size_t i = 1; i < frames.size(); ++i) {
    longest = std::max(longest, frames[i] - frames[i - 1]);
  }
  const double mean = frames.size() > 1 ? static_cast<double>(frames.back() - frames.front()) /
                                              static_cast<double>(frames.size() - 1)
                                        : 0;
  std::printf("%lu %zu %lu %.2f\n", frames.front() - click, frames.size(), longest, mean);
  XDamageDestroy(display, damage);
  XCloseDisplay(display);
  return 0;
}
