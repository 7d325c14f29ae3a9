// The channel list's commands with their enabled state and check marks,
// and the messages its control sends it.
#include "channellist/Quellorin9750View.h"

#include "channellist/ListEvents.h"
#include "database/ChannelDatabase.h"
#include "database/RecordText.h"
#include "document/Quellorin9750Doc.h"
#include "document/DocumentWindow.h"
#include "languages/WindowIds.h"
#include "document/SatelliteTree.h"

#include <wx/event.h>

void CQuellorin9750View::BindCommands()
{
    // `command` binds a menu id to a handler with no arguments. `enable` binds the same id's
    // update UI query to a predicate.
    auto command = [this](int id, auto handler)
    {
        Bind(
            wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, WindowIdOf(id));
    };
    auto enable = [this](int id, auto enabled)
    {
        Bind(
            wxEVT_UPDATE_UI, [enabled](wxUpdateUIEvent& event) { event.Enable(enabled()); },
            WindowIdOf(id));
    };
    // The selected count avoids the toolkit's walk over the rows for a first selected row, and
    // these predicates run on every idle.
    auto hasSelection = [this] { return RowsWindow().SelectedCount() > 0; };
    auto hasRows = [this] { return RowCount() > 0; };
    auto always = [] { return true; };

    command(ID_CHANNEL_DELETE, [this] { DeleteSelected(); });
    // Deleting needs a selection and is refused while network content is shown.
    enable(ID_CHANNEL_DELETE,
           [this, hasSelection] { return hasSelection() && Content() != ListContent::Network; });
    command(ID_CHANNEL_NEW, [this] { NewService(); });
    enable(ID_CHANNEL_NEW, always);
    // The properties command and Enter both refresh the panes with `true`.
    command(ID_CHANNEL_PROPERTIES, [this] { RefreshPanes(true); });
    enable(ID_CHANNEL_PROPERTIES, always);
    command(ID_MOVE_TO_POSITION, [this] { MoveToPosition(); });
    enable(ID_MOVE_TO_POSITION, hasSelection);
    command(ID_SORT_BY_NAME, [this] { SortByName(); });
    enable(ID_SORT_BY_NAME, hasRows);
    command(ID_SORT_BY_NUMBER, [this] { SortByNumber(); });
    enable(ID_SORT_BY_NUMBER, hasRows);
    command(ID_MARK, [this] { SetMarkedFlag(true); });
    enable(ID_MARK, hasSelection);
    command(ID_UNMARK, [this] { SetMarkedFlag(false); });
    enable(ID_UNMARK, hasSelection);
    command(ID_SELECT_SCRAMBLED, [this] { SelectScrambled(); });
    enable(ID_SELECT_SCRAMBLED, hasRows);
    command(ID_SELECT_MARKED, [this] { SelectMarked(); });
    enable(ID_SELECT_MARKED, hasRows);
    command(ID_FAVOURITES_REMOVE_ALL, [this] { RemoveFromAllFavourites(); });
    enable(ID_FAVOURITES_REMOVE_ALL, hasSelection);
    command(ID_FAVOURITES_UNMARK, [this] { ClearFavouritesMarking(); });
    enable(ID_FAVOURITES_UNMARK,
           [this]
           {
               const IDocumentWindow* frame = Frame();
               // -1 means no marked list. The command is enabled when either the view or the tree
               // has one marked.
               return markedFavouriteList >= 0 ||
                      (frame && frame->SatelliteTree() && frame->SatelliteTree()->MarkedFavourites() >= 0);
           });
    for (int list = 1; list <= 4; ++list)
    {
        // The four toggle ids are taken as consecutive from ID_FAVOURITES_TOGGLE_1.
        const int id = ID_FAVOURITES_TOGGLE_1 + list - 1;
        command(id, [this, list] { ToggleFavourite(list, true); });
        // The mark shows whether the one selected channel is in the list.
        Bind(
            wxEVT_UPDATE_UI,
            [this, list](wxUpdateUIEvent& event)
            {
                // Example: a document with two favourite lists leaves toggles 3 and 4 disabled.
                event.Enable(RowsWindow().SelectedCount() > 0 &&
                             list <= Document()->Db().favouriteLists.GetCount());
                // The check mark is only computed when exactly one row is selected. With several
                // selected, every toggle shows unchecked.
                const CServiceData* s =
                    RowsWindow().SelectedCount() == 1 ? RowService(FirstSelectedRow()) : nullptr;
                event.Check(s && IsInFavourite(*s, list - 1));
            },
            WindowIdOf(id));
    }

    Bind(UM_CENTER_SELECTION, [this](wxCommandEvent&) { CenterSelection(); });
    // The click event's int of 1 is passed on as `true`.
    Bind(UM_LIST_CLICK, [this](wxCommandEvent& event) { RefreshPanes(event.GetInt() == 1); });
    Bind(UM_LIST_KEY, &CQuellorin9750View::OnListKey, this);
    Bind(UM_ADD_TO_FAVOURITES,
         [this](CFavouritesDropEvent& event) { AddToFavouriteList(event.favourites); });
}

void CQuellorin9750View::OnListKey(wxCommandEvent& event)
{
    // Keys are ignored while the view has no frame.
    if (!Frame())
        return;
    switch (event.GetInt())
    {
    // Enter does what the properties command does, and Delete does what the delete command does.
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        RefreshPanes(true);
        break;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        DeleteSelected();
        break;
    default:
        break;
    }
}
