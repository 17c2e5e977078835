#pragma once

class QWidget;

// What the reader of a novel gets without a line of script: the buttons on the grey bar at the
// top edge of the picture and what they open. Installed on the play window at start-up.
void InstallReaderLayer(QWidget* window);
