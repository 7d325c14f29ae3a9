// Opens the files dropped on the main window.
#pragma once

#include <wx/dnd.h>

class wxDocManager;

class CFileDropTarget : public wxFileDropTarget
{
public:
    explicit CFileDropTarget(wxDocManager* manager) : manager(manager) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    wxDocManager* manager;
};
