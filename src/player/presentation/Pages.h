#pragma once

// Page clears and page turns: a page is what TextBuffer holds between two page clears.

// Keeps the page as it is now as the previous page in LastDispImage(2).
void KeepPreviousPage();

// Starts a fresh page: TextBuffer is cleared, the last picture region and sprite are drawn again,
// the page is shown and the drawing position goes to the top-left corner of the text area.
void ClearPage();

// The page turn: the page is kept as the previous page, a fresh page with the picture and the
// sprite but without text is shown, and the next text starts at the text area's top-left corner.
void PTO();
