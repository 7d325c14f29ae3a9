// Gives a top-level window a new size and waits until its children are laid
// out for it. The X server answers a new size later, in its own time; on a
// busy machine a test that only lets pending events run can measure the
// children at the old size.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

enum class ResizeWhat { Window, ClientArea };
// False when the window did not reach the size within two seconds.
bool ResizeAndSettle(wxWindow& window, const wxSize& size, ResizeWhat what = ResizeWhat::Window);
