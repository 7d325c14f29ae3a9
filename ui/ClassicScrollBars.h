// Scroll bars that stay in place beside a big scrolled window. GTK's overlay
// bars fade in and out over the content whenever the row count or the scroll
// position changes, and each frame of the fade has the toolkit's list and
// tree draw every visible row again; a classic bar is drawn once, as on
// Windows.
#pragma once

class wxWindow;

// Call once the window is made, before it is shown.
void UseClassicScrollBars(wxWindow& window);
