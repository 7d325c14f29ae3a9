// The frame every property pane shares.
#include "panes/PaneFrame.h"

#include "panes/ComboBoxExProp.h"
#include "panes/PaneToolBar.h"

#include <wx/docview.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/valtext.h>
#include <wx/wupdlock.h>

#include <algorithm>

namespace
{
const wxColour kBackground(228, 243, 254);
const wxColour kText(46, 70, 165);
const wxColour kGroupText(33, 102, 49);
const wxColour kDescriptionBackground(228, 243, 254);
const wxColour kDescriptionText(128, 0, 0);
const wxColour kLines(159, 159, 255);
} // namespace

CPaneFrame::CPaneFrame(wxWindow* parent, wxWindowID id, const wxColour& groupBackground,
                       bool spareButtons)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(200, 200), wxTAB_TRAVERSAL | wxNO_BORDER),
      groupBackground(groupBackground), spareButtons(spareButtons)
{
}

void CPaneFrame::CreatePane()
{
    // The description area is switched on once the grid has been given its
    // first real size (LayOutPane): before that the grid believes it is one
    // pixel wide and would ask the toolkit for a negative width.
    grid = new wxPropertyGridManager(this, kGridId, wxDefaultPosition, wxSize(200, 200),
                                     wxPG_BOLD_MODIFIED | wxPG_NO_INTERNAL_BORDER);
    grid->ShowHeader(false);
    grid->AddPage();
    ApplyGridFont();
    AddProperties();
    for (wxPropertyGridIterator it = grid->GetGrid()->GetIterator(); !it.AtEnd(); ++it)
        builtValues.emplace_back(*it, (*it)->GetValue());

    toolbar = MakeToolBar();
    toolbar->LoadButtons();

    Bind(wxEVT_PG_CHANGED, &CPaneFrame::OnPropertyChanged, this, kGridId);
    Bind(
        wxEVT_PG_SELECTED,
        [this](wxPropertyGridEvent& event)
        {
            event.Skip();
            FitDescription();
        },
        kGridId);
    Bind(wxEVT_TOOL, &CPaneFrame::OnExpandAll, this, ID_PANE_EXPAND_ALL);
    Bind(wxEVT_TOOL, &CPaneFrame::OnAlphabetical, this, ID_PANE_ALPHABETICAL);
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, ID_PANE_EXPAND_ALL);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event)
        {
            event.Enable(true);
            event.Check(Alphabetical());
        },
        ID_PANE_ALPHABETICAL);
    // The spare buttons have no action; where they have no handler at all
    // (the service pane) they are disabled. They go no further either way.
    Bind(
        wxEVT_TOOL, [](wxCommandEvent&) {}, ID_PANE_SPARE_1, ID_PANE_SPARE_2);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(spareButtons); },
        ID_PANE_SPARE_1, ID_PANE_SPARE_2);
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { LayOutPane(); });
    Bind(wxEVT_SYS_COLOUR_CHANGED,
         [this](wxSysColourChangedEvent& event)
         {
             event.Skip();
             ApplyGridFont();
         });

    ApplyColours();
    LayOutPane();
}

wxPropertyGrid* CPaneFrame::PropertyGrid() const
{
    return grid->GetGrid();
}

void CPaneFrame::ApplyGridFont()
{
    // The toolkit has no menu font of its own: the menus use the GUI font.
    const wxFont menu = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(menu.GetPointSize());
    font.SetWeight(menu.GetWeight());
    font.SetStyle(menu.GetStyle());
    grid->SetFont(font);
    grid->GetGrid()->SetFont(font);
    grid->Refresh();
}

void CPaneFrame::LayOutPane()
{
    if (!grid || !toolbar)
        return;
    const wxSize client = GetClientSize();
    const int toolbarHeight = toolbar->GetBestSize().y;
    // Not yet laid out by the docking: the grid's description area cannot
    // take a size below its margins.
    if (client.x < 40 || client.y < toolbarHeight + 40)
        return;
    toolbar->SetSize(0, 0, client.x, toolbarHeight);
    grid->SetSize(0, toolbarHeight, client.x, std::max(0, client.y - toolbarHeight));
    if (!grid->HasFlag(wxPG_DESCRIPTION))
        grid->SetWindowStyleFlag(grid->GetWindowStyleFlag() | wxPG_DESCRIPTION);
    // Set again on every size: the manager keeps the box's height only once it has had
    // a size of its own, and falls back to a tall box before that.
    FitDescription();
    // The names as wide as the longest, but not more than half: the values (a satellite
    // with its position) take the rest.
    grid->SetSplitterLeft(true);
    if (grid->GetGrid()->GetSplitterPosition() > client.x / 2)
        grid->GetGrid()->SetSplitterPosition(client.x / 2);
}

int CPaneFrame::DescriptionHeight(const wxPGProperty* shown) const
{
    // The bold name of the property, and below it its help text, if it has one.
    const wxString help = shown ? shown->GetHelpString() : wxString();
    const int helpLines = help.empty() ? 0 : static_cast<int>(help.Freq('\n')) + 1;
    const int line = grid->GetGrid()->GetCharHeight();
    // The manager's margins: 5 above the name, 3 between name and help, a few below.
    return 5 + line + (helpLines > 0 ? 3 + helpLines * line : 0) + 4;
}

void CPaneFrame::FitDescription()
{
    const int height = DescriptionHeight(grid->GetGrid()->GetSelection());
    if (grid->HasFlag(wxPG_DESCRIPTION) && grid->GetDescBoxHeight() != height)
        grid->SetDescBoxHeight(height, true);
}

int CPaneFrame::WantedHeight() const
{
    int rows = 0;
    int description = DescriptionHeight(nullptr);
    for (wxPropertyGridIterator it = grid->GetGrid()->GetIterator(); !it.AtEnd(); ++it)
    {
        ++rows;
        description = std::max(description, DescriptionHeight(*it));
    }
    return toolbar->GetBestSize().y + rows * grid->GetGrid()->GetRowHeight() + description + 8;
}

void CPaneFrame::SetFocus()
{
    if (grid)
        grid->GetGrid()->SetFocus();
    else
        wxPanel::SetFocus();
}

void CPaneFrame::ApplyColours()
{
    wxPropertyGrid* g = grid->GetGrid();
    g->SetCellBackgroundColour(kBackground);
    g->SetEmptySpaceColour(kBackground);
    g->SetMarginColour(groupBackground);
    g->SetCellTextColour(kText);
    g->SetCaptionBackgroundColour(groupBackground);
    g->SetCaptionTextColour(kGroupText);
    g->SetLineColour(kLines);
    // The description area: the manager itself and its two texts.
    grid->SetBackgroundColour(kDescriptionBackground);
    for (wxWindow* child : grid->GetChildren())
    {
        if (wxDynamicCast(child, wxStaticText))
        {
            child->SetBackgroundColour(kDescriptionBackground);
            child->SetForegroundColour(kDescriptionText);
        }
    }
    grid->Refresh();
}

wxPGProperty* CPaneFrame::Item(int itemId) const
{
    return grid->GetProperty(wxString::Format("%d", itemId));
}

CComboBoxExProp* CPaneFrame::List(int itemId) const
{
    return dynamic_cast<CComboBoxExProp*>(Item(itemId));
}

void CPaneFrame::EmptyLists(std::initializer_list<int> itemIds)
{
    for (int itemId : itemIds)
    {
        CComboBoxExProp* list = List(itemId);
        list->RemoveAllEntries();
        list->ClearEntryArrays();
        list->AddEntry(wxString(), -1);
    }
}

int CPaneFrame::ItemIdOf(const wxPGProperty* property)
{
    return property ? static_cast<int>(reinterpret_cast<wxIntPtr>(property->GetClientData())) : 0;
}

bool CPaneFrame::Alphabetical() const
{
    return grid->GetGrid()->HasFlag(wxPG_HIDE_CATEGORIES);
}

wxPGProperty* CPaneFrame::AddGroup(const wxString& label)
{
    static int groups = 0;
    return grid->Append(new wxPropertyCategory(label, wxString::Format("group%d", ++groups)));
}

wxPGProperty* CPaneFrame::AddItem(wxPGProperty* group, wxPGProperty* property, int itemId)
{
    property->SetClientData(reinterpret_cast<void*>(static_cast<wxIntPtr>(itemId)));
    return grid->AppendIn(group, property);
}

wxPGProperty* CPaneFrame::TextItem(const wxString& label, int itemId)
{
    return new wxStringProperty(label, wxString::Format("%d", itemId), wxString());
}

wxPGProperty* CPaneFrame::NumberItem(const wxString& label, int itemId)
{
    // Up to five decimal digits, as the receiver's 16-bit numbers are typed.
    auto* property = new wxStringProperty(label, wxString::Format("%d", itemId), wxString());
    property->SetValidator(wxTextValidator(wxFILTER_DIGITS));
    property->SetMaxLength(5);
    return property;
}

wxPGProperty* CPaneFrame::YesNoItem(const wxString& label, int itemId)
{
    auto* property = new wxBoolProperty(label, wxString::Format("%d", itemId), false);
    property->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
    return property;
}

uint16_t CPaneFrame::LeadingNumber(const wxString& text)
{
    unsigned value = 0;
    for (wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            break;
        value = (value * 10 + static_cast<unsigned>(c - '0')) & 0xFFFF;
    }
    return static_cast<uint16_t>(value);
}

void CPaneFrame::RestoreBuiltValues()
{
    // Unfrozen, every value set draws the whole window at once.
    wxWindowUpdateLocker frozen(grid);
    for (auto& [property, value] : builtValues)
        property->SetValue(value);
    grid->ClearModifiedStatus();
    grid->GetGrid()->Refresh();
}

void CPaneFrame::OnPropertyChanged(wxPropertyGridEvent& event)
{
    if (wxPGProperty* property = event.GetProperty())
        PropertyChanged(ItemIdOf(property), *property);
}

void CPaneFrame::OnExpandAll(wxCommandEvent&)
{
    grid->ExpandAll();
}

void CPaneFrame::OnAlphabetical(wxCommandEvent&)
{
    const bool alphabetical = !Alphabetical();
    grid->EnableCategories(!alphabetical);
    if (alphabetical)
        grid->GetGrid()->Sort();
}
