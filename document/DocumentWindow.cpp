// The document window a window lies in.
#include "document/DocumentWindow.h"

#include <wx/window.h>

IDocumentWindow* DocumentWindowOf(wxWindow* window)
{
    for (wxWindow* w = window; w; w = w->GetParent())
    {
        if (auto* found = dynamic_cast<IDocumentWindow*>(w))
            return found;
    }
    return nullptr;
}
