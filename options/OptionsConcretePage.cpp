// The options of the channel list and the tree.
#include "options/OptionsConcretePage.h"

#include "document/Settings.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "options/OptionsIds.h"

#include <wx/choice.h>

#include <cstdint>

COptionsConcretePage::COptionsConcretePage(wxWindow* book, const wxBitmap& icon)
    : COptionsPage(book, IDD_CONCRETE_PAGE, IDS_OPTIONS_PAGE_CONCRETE, icon)
{
    // Each list is rebuilt from resource strings and preselected from the stored setting. OnOK
    // writes back the entries' data values, not their list positions.
    const CAppSettings& settings = Settings();
    // With satelliteOrder 2 the table entry is selected. A stored value that matches no entry
    // leaves the list with no selection, so OnOK keeps that value unchanged.
    Fill(IDC_SATELLITE_ORDER,
         {{IDS_SATELLITE_ORDER_NAME, 0},
          {IDS_SATELLITE_ORDER_POSITION, 1},
          {IDS_SATELLITE_ORDER_TABLE, 2}},
         settings.satelliteOrder);
    Fill(IDC_FAV_HOLD_SELECTION, {{IDS_FAV_SELECTION_CLEAR, 0}, {IDS_FAV_SELECTION_HOLD, 1}},
         settings.favHoldSelection);
    Fill(IDC_FAV_NUMBERING, {{IDS_FAV_NUMBERING_POSITION, 0}, {IDS_FAV_NUMBERING_CONSECUTIVE, 1}},
         settings.favouritesNumbering);
    Fill(IDC_PASTE_FAVOURITES, {{IDS_PASTE_KEEP_FAVOURITES, 0}, {IDS_PASTE_CLEAR_FAVOURITES, 1}},
         settings.pasteFavourites);
    // The spare option's entries come with the template; its value is the index.
    if (auto* spare = Find<wxChoice>(IDC_SPARE_OPTION))
    {
        // A stored index outside the template's entries is never passed to SetSelection, so
        // whatever selection the template came with stays.
        if (settings.spareOption >= 0 && settings.spareOption < static_cast<int>(spare->GetCount()))
            spare->SetSelection(settings.spareOption);
    }
    Layout();
}

void COptionsConcretePage::Fill(int listId, std::initializer_list<std::pair<int, int>> entries,
                                int value)
{
    auto* list = Find<wxChoice>(listId);
    if (!list)
        return;
    // Clearing first drops any entries the template carries. Only the given entries remain, in the
    // given order and in the running language's strings.
    list->Clear();
    for (const auto& [textId, data] : entries)
    {
        // The value is carried as client data, cast through intptr_t, so Selected reads the value
        // back whatever the entry's position. When two entries share a value, the later one ends
        // up selected.
        const int index = list->Append(ResourceString(textId),
                                       reinterpret_cast<void*>(static_cast<intptr_t>(data)));
        if (data == value)
            list->SetSelection(index);
    }
}

int COptionsConcretePage::Selected(int listId, int value) const
{
    const auto* list = Find<wxChoice>(listId);
    // A missing list and a list with nothing selected both return the caller's value, so the
    // setting keeps what it had.
    const int index = list ? list->GetSelection() : wxNOT_FOUND;
    if (index == wxNOT_FOUND)
        return value;
    return static_cast<int>(
        reinterpret_cast<intptr_t>(list->GetClientData(static_cast<unsigned>(index))));
}

void COptionsConcretePage::OnOK()
{
    CAppSettings& settings = Settings();
    settings.satelliteOrder = Selected(IDC_SATELLITE_ORDER, settings.satelliteOrder);
    settings.favHoldSelection = Selected(IDC_FAV_HOLD_SELECTION, settings.favHoldSelection);
    settings.favouritesNumbering = Selected(IDC_FAV_NUMBERING, settings.favouritesNumbering);
    settings.pasteFavourites = Selected(IDC_PASTE_FAVOURITES, settings.pasteFavourites);
    // The spare option stores the raw list index, not client data. It is left alone when nothing
    // is selected.
    if (const auto* spare = Find<wxChoice>(IDC_SPARE_OPTION))
    {
        if (spare->GetSelection() != wxNOT_FOUND)
            settings.spareOption = spare->GetSelection();
    }
}
