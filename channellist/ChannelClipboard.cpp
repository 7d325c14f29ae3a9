// Copy, cut and paste of channels in a document window's channel list.
#include "channellist/ChannelClipboard.h"

#include "database/ClipboardBlock.h"
#include "channellist/ClipboardData.h"
#include "database/ClipboardPaste.h"
#include "channellist/Quellorin9750View.h"
#include "channellist/SortListCtrl.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseDelta.h"
#include "database/ServiceEdits.h"
#include "document/DocumentHints.h"
#include "document/MessageBox.h"
#include "document/Settings.h"
#include "document/Quellorin9750Doc.h"
#include "document/ViewRequests.h"
#include "document/DocumentWindow.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "document/SatelliteTree.h"

#include <wx/utils.h>

#include <algorithm>

namespace
{
// The program's own texts for a clipboard that holds no channels.
const char* const kWrongDataCaption = "Falsche Daten...";
const char* const kWrongDataText = "Die im Clipboard vorhandenen Daten sind keine Quellorin Informationen.";
const char* const kWrongListCaption = "Vurodoruzod";
} // namespace

// The handlers capture `this` and are bound on the frame's window, so this object has to live as
// long as that window can still send these events. Copy, cut and paste reach the same methods from
// the menu, from the update UI queries and from the key hook below.
CChannelClipboard::CChannelClipboard(IDocumentWindow& frame) : frame(frame)
{
    frame.Window().Bind(wxEVT_MENU, [this](wxCommandEvent&) { Copy(); }, WindowIdOf(ID_EDIT_COPY));
    frame.Window().Bind(wxEVT_MENU, [this](wxCommandEvent&) { Cut(); }, WindowIdOf(ID_EDIT_CUT));
    frame.Window().Bind(wxEVT_MENU, [this](wxCommandEvent&) { Paste(); }, WindowIdOf(ID_EDIT_PASTE));
    frame.Window().Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanCopy()); },
               WindowIdOf(ID_EDIT_COPY));
    frame.Window().Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanCut()); },
               WindowIdOf(ID_EDIT_CUT));
    frame.Window().Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanPaste()); },
               WindowIdOf(ID_EDIT_PASTE));
    // Ctrl+C, Ctrl+X and Ctrl+V (and Ctrl+A, which selects every row to
    // copy or cut) while the list has the focus; anywhere else (a text being
    // edited) the keys keep their own meaning.
    frame.Window().Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // The modifiers must be exactly Ctrl. Ctrl+Shift+C and similar combinations therefore fall
        // through to Skip like any other key.
        if (event.GetModifiers() == wxMOD_CONTROL && ListHasFocus(event))
        {
            switch (event.GetKeyCode())
            {
            // Each handled key returns without Skip, so the key is used up even when the command
            // is disabled. For example, Ctrl+V with no channels on the clipboard never reaches the
            // list control.
            case 'A':
                if (CQuellorin9750View* view = View())
                    view->SelectAll();
                return;
            case 'C':
                if (CanCopy())
                    Copy();
                return;
            case 'X':
                if (CanCut())
                    Cut();
                return;
            case 'V':
                if (CanPaste())
                    Paste();
                return;
            default:
                break;
            }
        }
        // Keys other than these four, or keys pressed outside the list, go on to the focused
        // control.
        event.Skip();
    });
}

bool CChannelClipboard::ListHasFocus(const wxKeyEvent& event) const
{
    const CQuellorin9750View* view = View();
    if (!view)
        return false;
    // The list's own window or the part of it that takes the keys.
    for (auto* w = wxDynamicCast(event.GetEventObject(), wxWindow); w && !w->IsTopLevel(); w = w->GetParent())
    {
        // The walk starts at the window that got the key and goes up through its parents. It stops
        // at the first top-level window, so a key pressed in a dialog or another frame never
        // counts as the list's.
        if (w == view->List())
            return true;
    }
    return false;
}

CQuellorin9750View* CChannelClipboard::View() const
{
    // This is null when the frame shows no channel list or a different kind of view. SelectRows
    // and RefreshPanes dereference it unchecked, so they are only called after a caller has
    // checked View() or CanPaste().
    return dynamic_cast<CQuellorin9750View*>(frame.ChannelList());
}

bool CChannelClipboard::FavouriteListShown() const
{
    const ISatelliteTree* tree = frame.SatelliteTree();
    // A favourite list counts as shown only when the tree exists, has its control, and its
    // selected node is of the favourites kind.
    return tree && tree->Tree() && tree->SelectedKind() == ISatelliteTree::NodeKind::favourites;
}

std::vector<int> CChannelClipboard::SelectedRows() const
{
    const CQuellorin9750View* view = View();
    // Without a view the result is an empty vector, so callers need only test for empty.
    return view ? view->SelectedRows() : std::vector<int>();
}

void CChannelClipboard::SelectRows(const std::vector<int>& rows)
{
    View()->SelectRows(rows);
}

bool CChannelClipboard::CanCopy() const
{
    const CQuellorin9750View* view = View();
    // The count, not the first selected row: the toolkit finds that by a
    // walk over the rows, and this is asked on every idle.
    return view && view->RowCount() > 0 && view->RowsWindow().SelectedCount() > 0;
}

bool CChannelClipboard::CanCut() const
{
    // Cut deletes the channels from the database, not only from the list shown, so it is refused
    // while a favourite list is shown.
    return CanCopy() && !FavouriteListShown();
}

bool CChannelClipboard::CanPaste() const
{
    // The cheap tests come first. ClipboardOffersChannels may have to ask the clipboard's owner.
    return View() && !FavouriteListShown() && ClipboardOffersChannels();
}

bool CChannelClipboard::PutOnClipboard(const std::vector<const CServiceData*>& services)
{
    // Returns PutChannelsOnClipboard's answer, which is false when the clipboard cannot be opened.
    return PutChannelsOnClipboard(WriteClipboardBlock(frame.Document()->Db(), services));
}

void CChannelClipboard::Copy()
{
    CQuellorin9750View* view = View();
    const std::vector<int> rows = SelectedRows();
    if (!view || rows.empty())
        return;
    std::vector<const CServiceData*> services;
    for (int row : rows)
        services.push_back(view->RowService(row));
    // Copy ignores a failed clipboard; the selection still shrinks to one row.
    PutOnClipboard(services);
    // Only the row of the last channel taken stays selected.
    SelectRows({std::min(rows.back(), view->RowCount() - 1)});
}

void CChannelClipboard::Cut()
{
    CQuellorin9750View* view = View();
    const std::vector<int> rows = SelectedRows();
    if (!view || rows.empty() || FavouriteListShown())
        return;
    // The busy cursor stays until Cut returns.
    wxBusyCursor wait;
    std::vector<const CServiceData*> services;
    for (int row : rows)
        services.push_back(view->RowService(row));
    // Channels that did not reach the clipboard would be lost.
    if (!PutOnClipboard(services))
        return;

    const bool renumber = frame.AutomaticRenumbering();
    CQuellorin9750Doc* doc = frame.Document();
    // The deletion and the optional renumbering run inside one Edit, so a single undo step brings
    // back both.
    doc->Edit(
        ResourceString(IDS_STEP_CUT),
        [&services, renumber](CChannelDatabase& db) {
            DeleteServices(db, services);
            if (renumber)
                db.services.RenumberServices();
        },
        {}, view);
    // The selection is cleared first so that no selected index points past the rows removed next.
    // RemoveRows takes the row indices from before the cut.
    SelectRows({});
    view->RemoveRows(rows);
    view->ShowRowCount();
    // The channel numbers were rewritten with the cut; the rows follow.
    view->Renumber(false);
    // Example: cutting rows {4,5,6} of 10 leaves 7 rows, and row 4 (the channel that followed the
    // cut) is selected. Cutting {7,8,9} of 10 gives min(7, 6) = 6, the new last row.
    if (view->RowCount() > 0)
        SelectRows({std::min(rows.front(), view->RowCount() - 1)});
    RefreshPanes();
}

void CChannelClipboard::Paste()
{
    CQuellorin9750View* view = View();
    // Like a disabled button, the command does nothing while the clipboard
    // offers no channels.
    if (!CanPaste())
        return;
    CQuellorin9750Doc* doc = frame.Document();
    std::vector<uint8_t> block;
    // When no block can be taken, the error box is shown and the list's search, row count and
    // panes are refreshed as after any paste.
    if (!TakeChannelsFromClipboard(block))
    {
        ShowMessage(wxString::FromUTF8(kWrongDataText), wxString::FromUTF8(kWrongDataCaption), wxOK | wxICON_ERROR, &frame.Window());
        SendRefreshSearch(view->List());
        view->ShowRowCount();
        RefreshPanes();
        return;
    }

    CPasteOutcome outcome;
    {
        wxBusyCursor wait;
        CClipboardEntries entries;
        ReadClipboardBlock(block.data(), block.size(), entries);
        const std::vector<int> selected = SelectedRows();
        CPasteRequest request;
        request.listKind = frame.ListKind();
        // The pasted channels go before the service of the first selected row. With nothing
        // selected, `before` is null and the rows are appended at RowCount().
        request.before = selected.empty() ? nullptr : view->RowService(selected.front());
        request.clearFavourites = Settings().pasteFavourites == 1;
        // Edit's result tells whether the database changed. The transponder hint is sent only when
        // it did.
        const bool changed = doc->Edit(
            ResourceString(IDS_STEP_PASTE),
            [&outcome, &entries, &request](CChannelDatabase& db) { outcome = PasteEntries(db, entries, request); },
            {}, view);
        // The tree shows the transponders made for the pasted channels.
        if (changed && outcome.createdTransponders > 0)
        {
            CDocHint hint(kHintTablesReplaced);
            hint.tables = CDatabaseDelta::kTransponderTable;
            doc->SendHint(hint, view);
        }

        SelectRows({});
        // InsertRows returns the index of the first inserted row. The later selection is built
        // from it.
        const int first = view->InsertRows(selected.empty() ? view->RowCount() : selected.front(), outcome.pasted);
        if (outcome.wrongListKind)
            ShowMessage(ResourceString(IDS_PASTE_WRONG_LIST_KIND), wxString::FromUTF8(kWrongListCaption),
                        wxOK | wxICON_WARNING, &frame.Window());
        view->Renumber(true);
        view->ShowRowCount();

        // The pasted rows stand together from `first` on. A stop at an entry
        // of the other list leaves only the one pasted last selected.
        std::vector<int> pastedRows;
        // Example: a paste that stopped at an entry of the other list after two channels selects
        // only `first`. One that pasted nothing keeps the old selection.
        if (outcome.wrongListKind)
        {
            if (!outcome.pasted.empty())
                pastedRows.push_back(first);
            else
                pastedRows = selected;
        }
        else
        {
            // Example: with `first` = 3 and four channels pasted, rows 3 to 6 are selected.
            for (int row = first; row < first + static_cast<int>(outcome.pasted.size()); ++row)
                pastedRows.push_back(row);
            if (pastedRows.empty())
                pastedRows = selected;
        }
        SelectRows(pastedRows);
        // `entries` passes the number of services the clipboard held, so the report can compare it
        // with the number pasted.
        const wxString report = PasteReport(outcome, static_cast<int>(entries.services.GetCount()));
        if (!report.empty())
            SendStatusMessage(view->List(), report);
    }
    // Focus goes back to the list after the busy cursor's scope has ended, and the new selection
    // is scrolled into the middle.
    view->List()->SetFocus();
    view->CenterSelection();
    RefreshPanes();
}

void CChannelClipboard::RefreshPanes()
{
    View()->RefreshPanes(false);
}

wxString PasteReport(const CPasteOutcome& outcome, int entries)
{
    wxString reasons;
    // `add` appends a formatted reason only for a positive count, putting ", " between reasons.
    auto add = [&reasons](int count, int textId) {
        if (count <= 0)
            return;
        if (!reasons.empty())
            reasons += ", ";
        reasons += wxString::Format(ResourceString(textId), count);
    };
    add(outcome.noSatellite, IDS_PASTE_NO_SATELLITE);
    add(outcome.noTransponderSlot, IDS_PASTE_NO_TRANSPONDER_SLOT);
    add(outcome.noServiceSlot, IDS_PASTE_NO_CHANNEL_SLOT);
    add(outcome.incomplete, IDS_PASTE_INCOMPLETE);
    // `notReached` is added only after some other reason. A paste whose only loss was entries not
    // reached gives an empty report.
    if (reasons.empty())
        return wxString();
    add(outcome.notReached, IDS_PASTE_OTHER_LIST);
    // The report's format takes the number pasted, the number of entries, and the joined reasons.
    return wxString::Format(ResourceString(IDS_PASTE_REPORT), static_cast<int>(outcome.pasted.size()), entries,
                            reasons);
}
