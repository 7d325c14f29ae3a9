// The channel list's commands on favourite lists and on the marked flag.
#include "channellist/Quellorin9750View.h"

#include "database/ServiceEdits.h"
#include "database/ChannelDatabase.h"
#include "database/RecordText.h"
#include "document/Settings.h"
#include "document/Quellorin9750Doc.h"
#include "document/ViewRequests.h"
#include "document/DocumentWindow.h"
#include "languages/Resources.h"
#include "document/SatelliteTree.h"

#include <wx/utils.h>

namespace
{
// Returns the rows' services in the same order as the indices given.
std::vector<const CServiceData*> ServicesOf(const CQuellorin9750View& view,
                                            const std::vector<int>& rowIndices)
{
    std::vector<const CServiceData*> services;
    for (int row : rowIndices)
        services.push_back(view.RowService(row));
    return services;
}
} // namespace

// `list` counts from 1 to 4, and its favourite bit is `list - 1`. Any other value, or an empty
// selection, does nothing.
void CQuellorin9750View::ToggleFavourite(int list, bool toggle)
{
    const std::vector<int> selected = SelectedRows();
    if (selected.empty() || list < 1 || list > 4)
        return;
    const int bit = list - 1;
    const bool holdSelection = Settings().favHoldSelection == 1;
    const std::vector<const CServiceData*> services = ServicesOf(*this, selected);
    // Only a menu toggle on one channel that is in the list takes it out;
    // on several channels, or dropped on the list, they all join it.
    const bool takeOut = toggle && services.size() == 1 && IsInFavourite(*services.front(), bit);
    // Every selected service is set to the same membership in one undoable edit.
    EditTables(
        IDS_STEP_FAVOURITES,
        [&](CChannelDatabase& db)
        {
            for (const CServiceData* s : services)
                SetFavouriteMember(db, s, bit, !takeOut);
        },
        false);
    SelectNone();
    // Here FavouriteListShown() is compared with the bit index. Rows leave the view only when the
    // list they left is the one shown.
    if (takeOut && FavouriteListShown() == bit)
    {
        RemoveRows(selected);
        ShowNumbers(false);
        ShowRowCount();
    }
    // The old row numbers are selected again where they still exist. Example: removing row 4 of 5
    // leaves 4 rows, so row 4 is no longer selected.
    if (holdSelection)
    {
        for (int row : selected)
        {
            if (row < RowCount())
                RowsWindow().Select(row, true);
        }
        // `services` cannot be empty here because `selected` was not.
        AnnounceService(services.front());
    }
    RefreshAllRows();
    SendShowPanes(List());
}

void CQuellorin9750View::AddToFavouriteList(const CFavoritenInfo* favourites)
{
    // A null pointer, or lists that are not the document's own, give -1 and do nothing.
    const int index = favourites ? Document()->Db().favouriteLists.IndexOf(favourites) : -1;
    if (index >= 0)
        ToggleFavourite(index + 1, false);
}

void CQuellorin9750View::RemoveFromAllFavourites()
{
    const std::vector<int> selected = SelectedRows();
    if (selected.empty())
        return;
    const std::vector<const CServiceData*> services = ServicesOf(*this, selected);
    EditTables(
        IDS_STEP_FAVOURITES,
        [&services](CChannelDatabase& db) { ::RemoveFromAllFavourites(db, services); }, false);
    if (Content() == ListContent::FavouriteList)
    {
        // Example: for selected {2,5,7}, 7 - (3 - 1) gives 5. After the three removals, row 5
        // holds the row that followed row 7.
        const int lastWalked = selected.back() - static_cast<int>(selected.size() - 1);
        SelectNone();
        RemoveRows(selected);
        ShowNumbers(false);
        SelectAndFocusRow(lastWalked);
        ShowRowCount();
    }
    RefreshAllRows();
    AnnounceService(services.front());
    SyncPanes();
}

void CQuellorin9750View::SetMarkedFlag(bool marked)
{
    const std::vector<int> selected = SelectedRows();
    if (selected.empty())
        return;
    const std::vector<const CServiceData*> services = ServicesOf(*this, selected);
    EditTables(
        IDS_STEP_MARKING, [&](CChannelDatabase& db) { SetMarked(db, services, marked); }, false);
    RefreshAllRows();
    SelectNone();
    // After marking, only the last selected row stays selected and focused.
    SelectAndFocusRow(selected.back());
    SyncPanes();
}

void CQuellorin9750View::ClearFavouritesMarking()
{
    // -1 clears the marked favourite list in both the view and the tree.
    SetMarkedFavouriteList(-1);
    if (IDocumentWindow* frame = Frame(); frame && frame->SatelliteTree())
        frame->SatelliteTree()->SetMarkedFavourites(-1);
    List()->SetFocus();
}
