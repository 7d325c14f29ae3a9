// The keys of the main window's commands.
#pragma once

#include <wx/accel.h>

// Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, Ctrl+F.
// The clipboard keys and Ctrl+A are not among them: they belong to the
// channel list while it has the focus and keep their meaning in a text
// being edited.
wxAcceleratorTable MainFrameShortcuts();
