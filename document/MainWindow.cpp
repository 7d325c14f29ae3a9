// The main window a window belongs to.
#include "document/MainWindow.h"

#include <wx/window.h>

IMainWindow* MainWindowOf(wxWindow* window)
{
    for (wxWindow* w = window; w; w = w->GetParent())
    {
        if (auto* found = dynamic_cast<IMainWindow*>(w))
            return found;
    }
    return nullptr;
}
