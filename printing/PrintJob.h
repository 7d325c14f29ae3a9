// What one print job or preview prints and for whom, taken from a document
// window when the job starts.
#pragma once

#include "document/Quellorin9750Doc.h"
#include "database/PrintSelection.h"

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

class IDocumentWindow;

struct CPrintJob
{
    // Gone when the document closes; the job then prints nothing.
    wxWeakRef<CQuellorin9750Doc> document;
    CPrintSelection selection;
    // The name the document's window shows, for the footer.
    wxString title;
    // The window placed on the screen when printing ends.
    wxWeakRef<wxWindow> owner;

    // The tree's selected node and the list kind of `window`.
    static CPrintJob Of(IDocumentWindow& window);
};
