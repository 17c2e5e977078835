#pragma once

// Puts the player together: tells the engine the handler of every command, of blank and plain
// text lines, and the presentation's and the sound's parts it calls. Needed before a script is
// loaded or a line played; the player's window does it as it is made.
void AssemblePlayer();
