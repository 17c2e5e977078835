/*
 * Reads the Caps Lock indicator from the X server through Xkb, on the display connection Qt
 * already holds. With no application, no X11 connection or a failed query, it answers false.
 */
#include "platform/x11/Keyboard.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

// After Qt's headers: Xlib's macros would clash with them.
#include <X11/XKBlib.h>

bool CapsLockOn() {
  const auto* x11 =
      qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) {
    return false;
  }
  Display* display = x11->display();
  const Atom capsLock = XInternAtom(display, "Caps Lock", False);
  Bool on = False;
  if (!XkbGetNamedIndicator(display, capsLock, nullptr, &on, nullptr, nullptr)) {
    return false;
  }
  return on != False;
}
