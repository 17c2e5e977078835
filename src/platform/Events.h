#pragma once

// Handing control to the window-message loop.

// Both raise again a fault that a handler kept (RunHandler) while they ran.

// Runs the handlers of every event that is waiting, then returns.
void YieldToEvents();

// Blocks until at least one event arrived and has been handled; uses no CPU while waiting.
void WaitForEvents();
