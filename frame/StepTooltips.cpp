// The ribbon's undo and redo buttons name the step in their tooltip.
#include "frame/StepTooltips.h"

#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"

wxString StepTooltip(const CQuellorin9750Doc* document, int windowId)
{
    if (!document)
        return wxString();
    const wxString step = windowId == wxID_UNDO ? document->UndoName() : document->RedoName();
    if (step.empty())
        return wxString();
    return wxString::Format(ResourceString(windowId == wxID_UNDO ? IDS_UNDO_STEP : IDS_REDO_STEP), step);
}
