// Tooltips of the ribbon and the panes' toolbars.
#include "ui/ToolTips.h"

#include "languages/Resources.h"
#include "languages/WindowIds.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/toolbar.h>

namespace
{
ToolTipSettingsSource& Source()
{
    static ToolTipSettingsSource source;
    return source;
}

// The two settings as the application holds them; tooltips with descriptions
// until it says otherwise.
void CurrentSettings(int& showToolTips, int& showToolTipDescr)
{
    showToolTips = 1;
    showToolTipDescr = 1;
    if (Source())
        Source()(showToolTips, showToolTipDescr);
}
} // namespace

void SetToolTipSettingsSource(ToolTipSettingsSource source)
{
    Source() = std::move(source);
}

int ToolTipIndex(int showToolTips, int showToolTipDescr)
{
    if (!showToolTips)
        return kNoToolTips;
    return showToolTipDescr ? kToolTipsWithDescriptions : kToolTipsWithoutDescriptions;
}

void ToolTipSettings(int index, int& showToolTips, int& showToolTipDescr)
{
    showToolTips = index == kNoToolTips ? 0 : 1;
    showToolTipDescr = index == kToolTipsWithDescriptions ? 1 : 0;
}

wxString ToolTipText(const wxString& title, const wxString& description, int showToolTips,
                     int showToolTipDescr)
{
    if (!showToolTips || title.empty())
        return wxString();
    if (!showToolTipDescr || description.empty())
        return title;
    return title + "\n" + description;
}

wxString CommandToolTip(int commandId, const wxString& title)
{
    // A text without a line break is a title alone.
    const wxString prompt = ResourceString(commandId);
    const bool described = prompt.Find('\n') != wxNOT_FOUND;
    int showToolTips, showToolTipDescr;
    CurrentSettings(showToolTips, showToolTipDescr);
    return ToolTipText(!title.empty() ? title : described ? prompt.AfterFirst('\n') : prompt,
                       described ? prompt.BeforeFirst('\n') : wxString(), showToolTips,
                       showToolTipDescr);
}

namespace
{
// The button bar sets the hovered button's help text as its tooltip while it
// handles the move; this runs after it and puts in what the settings ask for.
void ShowHoveredToolTip(wxRibbonButtonBar* bar, const ToolTipTitle& title)
{
    // While a dialog or a menu runs its own loop the tip would stand above it.
    const wxEventLoopBase* running = wxEventLoopBase::GetActive();
    if (running && wxTheApp && running != wxTheApp->GetMainLoop())
    {
        bar->UnsetToolTip();
        return;
    }
    wxRibbonButtonBarButtonBase* hovered = bar->GetHoveredItem();
    const int command = hovered ? CommandIdOf(bar->GetItemId(hovered)) : 0;
    const wxString tip = hovered ? CommandToolTip(command, title ? title(command) : wxString()) : wxString();
    if (tip.empty())
        bar->UnsetToolTip();
    else if (bar->GetToolTipText() != tip)
        bar->SetToolTip(tip);
}

void InstallOnButtonBars(wxWindow& window, const ToolTipTitle& title)
{
    for (wxWindow* child : window.GetChildren())
    {
        if (auto* bar = wxDynamicCast(child, wxRibbonButtonBar))
        {
            auto refresh = [bar, title](wxMouseEvent& event)
            {
                event.Skip();
                bar->CallAfter([bar, title] { ShowHoveredToolTip(bar, title); });
            };
            bar->Bind(wxEVT_MOTION, refresh);
            bar->Bind(wxEVT_ENTER_WINDOW, refresh);
            // A pressed button may open a dialog or a menu: its tip goes first.
            auto hide = [bar](wxMouseEvent& event)
            {
                event.Skip();
                bar->UnsetToolTip();
            };
            bar->Bind(wxEVT_LEFT_DOWN, hide);
            bar->Bind(wxEVT_LEAVE_WINDOW, hide);
        }
        else
        {
            InstallOnButtonBars(*child, title);
        }
    }
}
} // namespace

void InstallRibbonToolTips(wxRibbonBar& ribbon, ToolTipTitle title)
{
    InstallOnButtonBars(ribbon, title);
}

void ApplyToolBarToolTips(wxToolBar& toolbar)
{
    int showToolTips, showToolTipDescr;
    CurrentSettings(showToolTips, showToolTipDescr);
    for (size_t i = 0; i < toolbar.GetToolsCount(); ++i)
    {
        const wxToolBarToolBase* tool = toolbar.GetToolByPos(static_cast<int>(i));
        if (tool && !tool->IsSeparator() && !tool->IsControl())
            toolbar.SetToolShortHelp(tool->GetId(),
                                     ToolTipText(tool->GetLabel(), tool->GetLongHelp(),
                                                 showToolTips, showToolTipDescr));
    }
}

void ApplyToolTips(wxWindow& root)
{
    if (auto* toolbar = wxDynamicCast(&root, wxToolBar))
        ApplyToolBarToolTips(*toolbar);
    for (wxWindow* child : root.GetChildren())
        ApplyToolTips(*child);
}
