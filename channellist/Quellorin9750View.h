// The right view of a document window: the channels of the node chosen in
// the tree, one row per used service slot.
#pragma once

#include "channellist/ChannelRows.h"

#include <wx/docview.h>

#include <array>
#include <memory>
#include <vector>

class CChildFrame;
class CFavoritenInfo;
class CNetworkData;
class CQuellorin9750Doc;
class CServiceData;
class CSortListCtrl;
class CTransponderData;
class wxDC;

class CQuellorin9750View : public wxView
{
public:
    // The columns in their logical order.
    enum Column
    {
        kColName,
        kColNumber,
        kColListKind,
        kColSatellite,
        kColFrequency,
        kColPlane,
        kColSymbolRate,
        kColServiceId,
        kColScrambled,
        kColMarked,
        kColNetwork,
        kColumnCount
    };

    // Room a column header needs beside its text: the header's margins and
    // its sort arrow.
    static constexpr int kHeaderTextMargin = 24;

    CQuellorin9750View() = default;
    ~CQuellorin9750View() override;

    // Makes the list inside `parent` as a view of `doc` in the document
    // window `frame`.
    wxWindow* CreateList(CQuellorin9750Doc* doc, CChildFrame* frame, wxWindow* parent);
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView* sender, wxObject* hint) override;
    // The document window's tree view closes the document; the list goes
    // along with the window.
    bool OnClose(bool) override { return true; }

    CQuellorin9750Doc* Document() const;
    CSortListCtrl* List() const { return list; }

    void ShowAllServices(int kind);
    void ShowSatellite(int satelliteIndex, int kind);
    void ShowTransponder(const CTransponderData* transponder, int kind);
    void ShowNetwork(const CNetworkData* network, int kind);
    void ShowFavouriteList(const CFavoritenInfo* favourites, int kind);

    // The presentation: one of the view mode commands (details, list, small
    // or large icons).
    void SetViewMode(int modeCommand);
    int ViewMode() const { return viewMode; }
    // The width of the name cells in the list presentation, in pixels.
    void SetListColumnWidth(int width);
    int ListColumnWidth() const { return listColumnWidth; }

    std::vector<const CServiceData*> SelectedServices() const;
    // Selects the rows of these services (and no others).
    void SelectServices(const std::vector<const CServiceData*>& services);
    void SelectAll();
    // Brings the first selected row to the middle of the list.
    void CenterSelection();
    // Rewrites the row numbers; with `force`, or with automatic
    // renumbering on, the channel numbers of all services first.
    void Renumber(bool force);

    // Rows for these services before row `at` (at the end when `at` is past
    // it), in this order; the index of the first new row.
    int InsertRows(int at, const std::vector<const CServiceData*>& services);
    void RemoveRows(const std::vector<int>& rows);

    int RowCount() const;
    const CServiceData* RowService(int row) const;
    int RowNumber(int row) const;
    int FindRow(const CServiceData* service) const;
    // What the list shows.
    ListContent Content() const;
    const CChannelRows& Rows() const { return *rows; }
    // The text of a cell as the list shows it.
    wxString CellText(long row, long column) const;
    void ShowRowCount();
    // A pane changed this service: its row is written anew.
    void ServiceChanged(const CServiceData* service);
    // The favourite list (0..3) whose members the list draws in the
    // favourites colours; -1 for none. The tree's marking commands set it.
    void SetMarkedFavouriteList(int list);
    int MarkedFavouriteList() const { return markedFavouriteList; }
    // The new-service command: a new service in the current list kind, on
    // the tree's selected transponder or satellite (also the tree's 32811).
    void NewService();

private:
    void Show(const CRowFilter& filter);
    // Shows the same content again from the tables as they are now.
    void Refill();
    // Rewrites the texts of the rows shown, which stay as they are.
    void RefreshRows();
    // The one cell of an entry outside the details presentation: number and
    // name, fitted to the column width in the list presentation.
    wxString EntryText(long row, wxDC& dc) const;
    // A text cut or padded with blanks to `width` pixels, so that the list
    // presentation flows in columns of that width.
    wxString FitToWidth(wxDC& dc, const wxString& text, int width) const;
    void MakeListControl(wxWindow* parent, long typeStyle);
    // A column's width when the user has left none, for the control's font.
    int DefaultColumnWidth(int defaultWidth, const wxString& header) const;
    // Puts the rows into the control (or tells a virtual one their number).
    void ShowRows();
    void OnSetFocus(wxFocusEvent& event);

    CSortListCtrl* list = nullptr;
    std::unique_ptr<CChannelRows> rows;
    int viewMode = 0;
    int listColumnWidth = 100;
    // Widths of the detail columns, by logical column.
    std::array<int, kColumnCount> columnWidths{};
    int markedFavouriteList = -1;
    // A zoom step waits for the slider's burst of events to end.
    bool relayoutPending = false;
};
