// Tooltips, colours and the status bar.
#include "options/AppOptionPage.h"

#include "document/ChannelList.h"
#include "document/DocumentWindow.h"
#include "document/MainWindow.h"
#include "document/SatelliteTree.h"
#include "document/Settings.h"
#include "languages/LanguageLibrary.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "options/ColorButton.h"
#include "ui/OptionsEvents.h"
#include "options/OptionsIds.h"
#include "ui/ToolTips.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/statbox.h>
#include <wx/treectrl.h>
#include <wx/xrc/xmlres.h>

namespace
{
// Each row ties a picker id, through a pointer to member, to the setting it edits and to the
// window told to repaint. The constructor and OnColorPicked both walk this table.
struct ColourSetting
{
    int pickerId;
    wxColour CAppSettings::*setting;
    bool channelList; // else the tree
};

const ColourSetting kColourSettings[] = {
    {IDC_CHANNEL_BACK_COLOR, &CAppSettings::channelBackColor, true},
    {IDC_CHANNEL_TEXT_COLOR, &CAppSettings::channelTextColor, true},
    {IDC_TREE_BACK_COLOR, &CAppSettings::treeBackColor, false},
    {IDC_TREE_TEXT_COLOR, &CAppSettings::treeTextColor, false},
};

// Sent (not posted) to the main window, with 1 as the message's parameter.
void SendToMainWindow(IMainWindow* main, wxEventType type)
{
    if (main)
    {
        wxCommandEvent event(type);
        event.SetInt(1);
        // The main window handles the event before this returns.
        main->Window().ProcessWindowEvent(event);
    }
}
} // namespace

void PostColorsChanged(IMainWindow* main, bool toList, bool toTree)
{
    // Only the active document window is told; nothing is done when there is none.
    IDocumentWindow* child = main ? main->CurrentDocumentWindow() : nullptr;
    if (!child)
        return;
    IChannelList* list = child->ChannelList();
    if (toList && list && list->ListWindow())
        wxQueueEvent(list->ListWindow(), new wxCommandEvent(UM_COLORS_CHANGED));
    ISatelliteTree* tree = child->SatelliteTree();
    if (toTree && tree && tree->Tree())
        wxQueueEvent(tree->Tree(), new wxCommandEvent(UM_COLORS_CHANGED));
}

CAppOptionPage::CAppOptionPage(wxWindow* book, const wxBitmap& icon)
    : COptionsPage(book, IDD_APP_OPTION_PAGE, IDS_OPTIONS_PAGE_APPLICATION, icon)
{
    // A snapshot OnCancel puts back.
    const CAppSettings& settings = Settings();
    channelBack = settings.channelBackColor;
    channelText = settings.channelTextColor;
    treeBack = settings.treeBackColor;
    treeText = settings.treeTextColor;

    if (auto* tips = Find<wxChoice>(IDC_TOOLTIPS))
    {
        tips->Clear();
        // The order of these entries is the index ToolTipIndex returns and ToolTipSettings reads,
        // so it must stay in step with both.
        for (int id :
             {IDS_TOOLTIPS_WITH_DESCRIPTIONS, IDS_TOOLTIPS_WITHOUT_DESCRIPTIONS, IDS_TOOLTIPS_OFF})
            tips->Append(ResourceString(id));
        tips->SetSelection(ToolTipIndex(settings.showToolTips, settings.showToolTipDescr));
    }

    // The colour pickers stand where the template keeps a place for them.
    const CAppSettings automatic; // the built-in colours
    wxXmlResource* resource = LanguageLibrary() ? LanguageLibrary()->Resource() : nullptr;
    for (const ColourSetting& c : kColourSettings)
    {
        const wxString name = wxString::Format("%d", c.pickerId);
        // A colour gets no picker when there is no content window, no loaded template, or no
        // "_container" placeholder for its id.
        if (!content || !resource || !content->FindWindow(name + "_container"))
            continue;
        auto* picker = new CColorButton(content, c.pickerId);
        // The automatic entry offers the built-in colour, read from a default-built CAppSettings.
        picker->EnableAutomaticButton(ResourceString(IDS_COLOUR_AUTOMATIC), automatic.*c.setting);
        picker->EnableOtherButton(ResourceString(IDS_COLOUR_MORE));
        // Ten columns lay the 40-colour palette out in 4 rows.
        picker->SetColumnsNumber(10);
        picker->SetColor(settings.*c.setting);
        resource->AttachUnknownControl(name, picker, content);
        // Bound on the picker itself, where CColorButton::Send processes its event.
        picker->Bind(wxEVT_COLOURPICKER_CHANGED, &CAppOptionPage::OnColorPicked, this);
    }
    if (auto* box = Find<wxStaticBox>(IDC_CHANNEL_COLORS_BOX))
        box->SetLabel(ResourceString(IDS_OPTIONS_CHANNEL_COLOURS));
    if (auto* box = Find<wxStaticBox>(IDC_TREE_COLORS_BOX))
        box->SetLabel(ResourceString(IDS_OPTIONS_TREE_COLOURS));

    if (auto* notice = Find<wxCheckBox>(IDC_OPTIONS_NOTICE))
    {
        // Starts unticked whenever the page is made; each tick or untick sends UM_OPTIONS_NOTICE.
        notice->SetValue(false);
        notice->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&)
                     { SendToMainWindow(MainWindowOf(this), UM_OPTIONS_NOTICE); });
    }
    if (auto* statusBar = Find<wxCheckBox>(IDC_STATUS_BAR))
    {
        const IMainWindow* main = MainWindowOf(this);
        // Shows the main window's current state. A click sends a toggle, not the value, so the box
        // and the bar flip together.
        statusBar->SetValue(main && main->StatusBarShown());
        statusBar->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&)
                        { SendToMainWindow(MainWindowOf(this), UM_TOGGLE_STATUS_BAR); });
    }
    // Run after the pickers are attached, so they get their places.
    Layout();
}

CColorButton* CAppOptionPage::Picker(int id) const
{
    return Find<CColorButton>(id);
}

void CAppOptionPage::OnColorPicked(wxColourPickerEvent& event)
{
    for (const ColourSetting& c : kColourSettings)
    {
        if (c.pickerId != event.GetId())
            continue;
        // Written to the settings at once, so the change shows while the sheet is open. The row's
        // flag picks whether the list or the tree is told.
        Settings().*c.setting = event.GetColour();
        PostColorsChanged(MainWindowOf(this), c.channelList, !c.channelList);
    }
}

void CAppOptionPage::OnOK()
{
    if (const auto* tips = Find<wxChoice>(IDC_TOOLTIPS))
    {
        // Only the tooltip choice is stored here, because colours were written when picked; with
        // no selection the settings stay as they were.
        if (tips->GetSelection() != wxNOT_FOUND)
        {
            CAppSettings& settings = Settings();
            ToolTipSettings(tips->GetSelection(), settings.showToolTips, settings.showToolTipDescr);
        }
    }
}

void CAppOptionPage::OnCancel()
{
    CAppSettings& settings = Settings();
    settings.channelBackColor = channelBack;
    settings.channelTextColor = channelText;
    settings.treeBackColor = treeBack;
    settings.treeTextColor = treeText;
    // Both windows are told, since any of the four colours may have changed.
    PostColorsChanged(MainWindowOf(this), true, true);
}
