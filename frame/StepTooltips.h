// The ribbon's undo and redo buttons name the step they would take back or
// repeat in their tooltip ("Undo remove unused transponders").
#pragma once

#include <wx/string.h>

class CQuellorin9750Doc;

// The title of the undo (wxID_UNDO) or redo (wxID_REDO) button's tooltip
// for a document; empty when there is nothing to undo or redo.
wxString StepTooltip(const CQuellorin9750Doc* document, int windowId);
