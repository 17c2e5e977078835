#pragma once

// The keyboard's lock state, where the window system tells it.

// Whether Caps Lock is on. False where the window system does not say (offscreen, Wayland).
bool CapsLockOn();
