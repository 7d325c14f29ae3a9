// The ribbon's undo and redo buttons name the step in their tooltip.
#include "frame/StepTooltips.h"

#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/Resources.h"

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>

wxString StepTooltip(const CQuellorin9750Doc* document, int windowId)
{
    if (!document)
        return wxString();
    const wxString step = windowId == wxID_UNDO ? document->UndoName() : document->RedoName();
    if (step.empty())
        return wxString();
    return wxString::Format(ResourceString(windowId == wxID_UNDO ? IDS_UNDO_STEP : IDS_REDO_STEP), step);
}

namespace
{
void HookButtonBars(wxWindow& window, CMainFrame& frame)
{
    if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(&window))
    {
        // The bar sets a button's own tooltip as the pointer reaches it;
        // the step's name replaces it right after.
        bar->Bind(wxEVT_MOTION, [bar, &frame](wxMouseEvent& event) {
            event.Skip();
            bar->CallAfter([bar, &frame] {
                wxRibbonButtonBarButtonBase* hovered = bar->GetHoveredItem();
                const int id = hovered ? bar->GetItemId(hovered) : wxID_NONE;
                if (id != wxID_UNDO && id != wxID_REDO)
                    return;
                CChildFrame* child = frame.ActiveDocumentWindow();
                const wxString tip = StepTooltip(child ? child->Document() : nullptr, id);
                if (!tip.empty() && bar->GetToolTipText() != tip)
                    bar->SetToolTip(tip);
            });
        });
    }
    for (wxWindow* child : window.GetChildren())
        HookButtonBars(*child, frame);
}
} // namespace

void ShowStepTooltips(wxRibbonBar& ribbon, CMainFrame& frame)
{
    HookButtonBars(ribbon, frame);
}
