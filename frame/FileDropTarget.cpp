// Opens the files dropped on the main window.
#include "frame/FileDropTarget.h"

#include <wx/docview.h>

bool CFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    for (const wxString& file : files)
        manager->CreateDocument(file, wxDOC_SILENT);
    return true;
}
