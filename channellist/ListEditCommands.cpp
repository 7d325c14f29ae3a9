// The channel list's commands that reorder, delete, create and sort
// channels, and the selection commands. Each change of the tables is one
// step of the document's edit path, channel numbers included; the rows are
// kept in step without filling the list anew.
#include "channellist/Quellorin9750View.h"

#include "channellist/ListEvents.h"
#include "channellist/RowsDrag.h"
#include "database/ServiceEdits.h"
#include "channellist/SortListCtrl.h"
#include "channellist/VerschiebenAufPosDlg.h"
#include "database/ChannelDatabase.h"
#include "document/MessageBox.h"
#include "document/Quellorin9750Doc.h"
#include "document/DocumentWindow.h"
#include "languages/Resources.h"
#include "document/SatelliteTree.h"

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

namespace
{
// The receiver editor's own words when the service table is not the
// receiver's 14,999 slots.
const char* const kNotInserted = "konnte nicht eingefügt werden!";
} // namespace

void CQuellorin9750View::DeleteSelected()
{
    const std::vector<int> selected = SelectedRows();
    const ListContent content = Content();
    // A provider's channels are not deleted from its list.
    if (content != ListContent::Network && !selected.empty())
    {
        wxBusyCursor wait;
        wxWindowUpdateLocker noDrawing(List());
        std::vector<const CServiceData*> services;
        for (int row : selected)
            services.push_back(RowService(row));
        // Each selected row goes in turn, the first one first: the last
        // one leaves from this index.
        const int lastDeleted = selected.back() - static_cast<int>(selected.size() - 1);
        if (content == ListContent::FavouriteList)
        {
            const int list = FavouriteListShown();
            EditTables(
                IDS_STEP_FAVOURITES,
                [&services, list](CChannelDatabase& db)
                {
                    for (const CServiceData* s : services)
                        SetFavouriteMember(db, s, list, false);
                },
                true);
        }
        else
        {
            EditTables(
                IDS_STEP_DELETE_CHANNELS,
                [&services](CChannelDatabase& db) { DeleteServices(db, services); }, true);
        }
        SelectNone();
        RemoveRows(selected);
        ShowNumbers(false);
        SelectAndFocusRow(lastDeleted);
    }
    RefreshPanes(false);
    ShowRowCount();
}

void CQuellorin9750View::NewService()
{
    IDocumentWindow* frame = Frame();
    if (!frame)
        return;
    wxBusyCursor wait;
    const int kind = frame->ListKind();
    ISatelliteTree* tree = frame->SatelliteTree();
    const CChannelDatabase& tables = Document()->Db();
    const CSatelliteData* satellite = tree ? tree->SelectedSatellite() : nullptr;
    const CTransponderData* transponder = tree ? tree->SelectedTransponder() : nullptr;
    const int satelliteIndex = satellite ? tables.satellites.IndexOf(satellite) : -1;
    const int transponderIndex = transponder ? tables.transponders.IndexOf(transponder) : -1;
    const int firstSelected = FirstSelectedRow();
    const CServiceData* before = RowService(firstSelected);

    const CServiceData* added = nullptr;
    EditTables(
        IDS_STEP_NEW_CHANNEL,
        [&](CChannelDatabase& db)
        { added = AddNewService(db, kind, satelliteIndex, transponderIndex, before); },
        true);
    if (!added)
    {
        ShowMessage(wxString::FromUTF8(kNotInserted), wxTheApp->GetAppDisplayName(),
                    wxOK | wxICON_ERROR, List());
        return;
    }
    // Its row: before the first selected row, else where its slot lies.
    const int at = firstSelected >= 0 ? firstSelected : tables.services.IndexOf(added) + 1;
    InsertServiceRow(at, added);
    ShowNumbers(false);
    SelectNone();
    if (transponder)
        ShowTransponder(transponder, kind);
    else if (satellite)
        ShowSatellite(satelliteIndex, kind);
    ShowRowCount();
    SelectService(added);
}

void CQuellorin9750View::MoveToPosition()
{
    IDocumentWindow* frame = Frame();
    const std::vector<const CServiceData*> moved = SelectedServices();
    if (!frame || moved.empty())
        return;
    const int kind = frame->ListKind();
    auto* dialog = new CVerschiebenAufPosDlg;
    if (!dialog->Create(List()))
    {
        dialog->Destroy();
        return;
    }
    dialog->SetRange(1, Document()->Db().services.CountUsedServices(kind));
    dialog->SetChannelPosition(1);
    const bool accepted = dialog->ShowModal() == wxID_OK;
    const int position = dialog->ChannelPosition();
    dialog->Destroy();
    if (!accepted)
        return;
    wxBusyCursor wait;
    EditTables(
        IDS_STEP_MOVE_CHANNELS,
        [&](CChannelDatabase& db) { MoveServicesToPosition(db.services, moved, kind, position); },
        true, true);
    // The moved channels show at their new place, still selected.
    Refill();
    SelectServices(moved);
    CenterSelection();
    List()->SetFocus();
}

bool CQuellorin9750View::MoveListRows(const std::vector<long>& dragged, long dropRow)
{
    std::vector<int> rowIndices(dragged.begin(), dragged.end());
    const CRowMove move = rows->MoveRows(rowIndices, static_cast<int>(dropRow));
    if (!move.moved)
        return false;
    // The moved rows stand beside the anchor's row: walk them away from
    // it; each takes the table place of the one before it.
    const int anchorRow = FindRow(move.anchor);
    const int step = move.first < anchorRow ? -1 : 1;
    std::vector<const CServiceData*> walked;
    for (int i = 1; i <= move.count; ++i)
        walked.push_back(RowService(anchorRow + step * i));
    EditTables(
        IDS_STEP_MOVE_CHANNELS,
        [&](CChannelDatabase& db)
        { PlaceBesideAnchor(db.services, move.anchor, walked, step > 0); },
        true);
    ShowNumbers(false);
    // The moved rows keep their selection at their new place.
    CRowsWindow& window = RowsWindow();
    window.SelectNone();
    for (int row = move.first; row < move.first + move.count; ++row)
        window.Select(row, true);
    window.SetFocusedRow(move.first);
    RefreshAllRows();
    RefreshPanes(false);
    return true;
}

void CQuellorin9750View::SortByName()
{
    wxBusyCursor wait;
    if (ListCtrl())
        ListCtrl()->ShowSorted(kColName, true);
    SortListRows(kColName, true);
    SendCenterSelection(this);
}

void CQuellorin9750View::SortByNumber()
{
    wxBusyCursor wait;
    const std::vector<const CServiceData*> selected = SelectedServices();
    if (IsListPresentation())
    {
        // The entry starts with the number.
        rows->Sort(kColName, SortRule::Numeric, true, true);
        SelectServices(selected);
        RefreshAllRows();
    }
    else
    {
        if (ListCtrl())
            ListCtrl()->ShowSorted(kColNumber, true);
        SortListRows(kColNumber, true);
    }
    SendCenterSelection(this);
}

void CQuellorin9750View::SelectWhere(const std::function<bool(const CServiceData&)>& wanted)
{
    SelectNone();
    CRowsWindow& window = RowsWindow();
    int last = -1;
    for (int row = 0; row < RowCount(); ++row)
    {
        if (wanted(*RowService(row)))
        {
            window.Select(row, true);
            last = row;
        }
    }
    if (last < 0)
        return;
    window.SetFocusedRow(last);
    window.MakeVisible(last);
    List()->SetFocus();
}

void CQuellorin9750View::SelectScrambled()
{
    SelectWhere([](const CServiceData& s) { return s.scrambled(); });
}

void CQuellorin9750View::SelectMarked()
{
    SelectWhere([](const CServiceData& s) { return s.marked(); });
}
