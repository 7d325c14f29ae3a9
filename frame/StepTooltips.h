// The ribbon's undo and redo buttons name the step they would take back or
// repeat in their tooltip ("Undo remove unused transponders").
#pragma once

#include <wx/string.h>

class CMainFrame;
class CQuellorin9750Doc;
class wxRibbonBar;

// The tooltip of the undo (wxID_UNDO) or redo (wxID_REDO) button for a
// document; empty when there is nothing to undo or redo.
wxString StepTooltip(const CQuellorin9750Doc* document, int windowId);

// Makes the undo and redo buttons of `ribbon` show StepTooltip of the
// document of the frame's active window at the time.
void ShowStepTooltips(wxRibbonBar& ribbon, CMainFrame& frame);
