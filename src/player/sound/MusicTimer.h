#pragma once

class QTimer;

// Timer1, the music loop: every 500 ms, while it is enabled and the player yields to its
// events, it asks whether the music still plays and, when it does not, starts the piece again
// from the beginning. Created enabled on first use, owned by the application object.
QTimer& Timer1();
