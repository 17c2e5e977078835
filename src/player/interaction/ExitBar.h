#pragma once

class QWidget;

// The grey exit bar at the top of the picture: an invisible strip (Image2) brings it up when the
// pointer moves over it, and a click on the bar (Image1) or its label (Label1) asks to close.

// Puts the strip and the hidden bar on the window.
void CreateExitBar(QWidget* window);

// Lays the strip and the bar over the top edge of the picture as the window shows it.
void PlaceExitBar(QWidget* window);

// Hides the bar, as a pointer move over the picture does.
void HideExitBar();

// The bar itself, for controls that the player puts on it; nullptr before CreateExitBar.
QWidget* ExitBarWidget();
