// The toolbars above the property grids.
#include "panes/PaneToolBar.h"

#include "languages/Resources.h"
#include "ui/LibraryImages.h"
#include "ui/ToolTips.h"

#include <wx/artprov.h>

namespace
{
// Width and height in pixels of each button picture; the library strip is cut into squares of this
// size.
constexpr int kButtonSize = 16;

struct Button
{
    int command;
    int textId; // "description\ntitle" in the language library
    wxItemKind kind;
    // Stock art id used when the strip holds fewer pictures than there are buttons.
    const char* fallbackArt;
};

// In the order of their pictures in the library's strip.
constexpr Button kButtons[] = {
    {ID_PANE_EXPAND_ALL, IDS_PANE_EXPAND_ALL, wxITEM_NORMAL, "wxART_PLUS"},
    {ID_PANE_ALPHABETICAL, IDS_PANE_ALPHABETICAL, wxITEM_CHECK, "wxART_LIST_VIEW"},
    {ID_PANE_SPARE_1, IDS_PANE_SPARE_1, wxITEM_NORMAL, "wxART_NORMAL_FILE"},
    {ID_PANE_SPARE_2, IDS_PANE_SPARE_2, wxITEM_NORMAL, "wxART_NORMAL_FILE"},
};
} // namespace

CPaneToolBar::CPaneToolBar(wxWindow* owner)
    : wxToolBar(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER)
{
    SetToolBitmapSize(wxSize(kButtonSize, kButtonSize));
}

void CPaneToolBar::LoadButtons()
{
    const std::vector<wxBitmap> pictures = CutStrip(LibraryBitmap(IDB_PANE_TOOLBAR), kButtonSize);
    for (size_t i = 0; i < std::size(kButtons); ++i)
    {
        const Button& button = kButtons[i];
        // Picture i of the strip when the strip is long enough, else the stock art at the button
        // size.
        const wxBitmap picture = i < pictures.size()
                                     ? pictures[i]
                                     : wxArtProvider::GetBitmap(button.fallbackArt, wxART_TOOLBAR,
                                                                wxSize(kButtonSize, kButtonSize));
        const wxString text = ResourceString(button.textId);
        // Without a newline the whole text is the title and the long help is empty; with one,
        // "a\nb" gives title "b" and description "a".
        const wxString title = text.Find('\n') == wxNOT_FOUND ? text : text.AfterFirst('\n');
        const wxString description =
            text.Find('\n') == wxNOT_FOUND ? wxString() : text.BeforeFirst('\n');
        wxToolBarToolBase* tool =
            AddTool(button.command, title, picture, wxNullBitmap, button.kind);
        tool->SetLongHelp(description);
        // After the second button (index 1), a separator parts expand all and alphabetical from
        // the two spare buttons.
        if (i == 1)
            AddSeparator();
    }
    // Realize lays the added tools out; the tooltips are applied afterwards, over all four tools.
    Realize();
    ApplyToolBarToolTips(*this);
}
