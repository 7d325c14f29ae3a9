// The right view of a document window: the channels of the node chosen in
// the tree, one row per used service slot, and the commands that edit them.
//
// The rows live in a row model (Rows()); the control shows them and keeps
// their selection. Every change of the tables is one step of the document's
// edit path; the rows are kept in step without filling the list anew, so it
// stays where it was scrolled to. What the other parts of the editor use:
// the Show operations (the tree), the selection and row operations below
// (clipboard, search pane, printing), RefreshPanes / SyncPanes /
// SelectService (the panes follow the selection), ServiceChanged (the
// service pane), Renumber and the favourites marking (the tree).
#pragma once

#include "database/ChannelRows.h"
#include "channellist/MFCListView.h"
#include "document/ChannelList.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CChannelDatabase;
class IDocumentWindow;
class CFavoritenInfo;
class CNetworkData;
class CQuellorin9750Doc;
class CServiceData;
class CTransponderData;
class wxCommandEvent;
class wxDC;
class wxMenu;
class wxUpdateUIEvent;

class CQuellorin9750View : public CMFCListView, public IChannelList
{
  public:
    // The columns by index, as the settings number them.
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
    // window `frame`, showing all television channels.
    wxWindow* CreateList(CQuellorin9750Doc* doc, IDocumentWindow* frame, wxWindow* parent);
    void OnUpdate(wxView* sender, wxObject* hint) override;
    wxPrintout* OnCreatePrintout() override;
    // The document window's tree view closes the document; the list goes
    // along with the window.
    bool OnClose(bool) override { return true; }

    CQuellorin9750Doc* Document() const;
    IDocumentWindow* Frame() const;

    // What the list shows; kind is the window's list kind (1 TV, 0 radio).
    void ShowAllServices(int kind) override;
    void ShowSatellite(int satelliteIndex, int kind) override;
    void ShowTransponder(const CTransponderData* transponder, int kind) override;
    void ShowNetwork(const CNetworkData* network, int kind) override;
    void ShowFavouriteList(const CFavoritenInfo* favourites, int kind) override;
    ListContent Content() const override;
    const CChannelRows& Rows() const override { return *rows; }
    wxWindow* ListWindow() const override { return List(); }

    // The presentation: one of the view mode commands (details, list, small
    // or large icons).
    void SetViewMode(int modeCommand);
    int ViewMode() const { return viewMode; }
    // The width of an entry in the list presentation, in pixels (the zoom
    // slider): the list presentation is laid out anew at once.
    void SetListColumnWidth(int width);
    int ListColumnWidth() const { return listColumnWidth; }
    // Lines up the entries of the icon presentations.
    void LineUp();

    // Rows.
    int RowCount() const;
    const CServiceData* RowService(int row) const;
    int RowNumber(int row) const;
    // The row of a service, -1 when it has none.
    int FindRow(const CServiceData* service) const;
    // The text of a cell as the list shows it, by its place in the header;
    // outside the details presentation the entry's one text.
    wxString CellText(long row, long column) const;
    // Inserts a row for `service` before row `at` (appended when past the
    // end), numbered by the list's rules once Renumber or ShowNumbers runs;
    // the row's index, or -1 when the service has a row already or is no
    // used slot. The selection is left for the caller to set.
    int InsertServiceRow(int at, const CServiceData* service);
    // Rows for these services before row `at` (at the end when `at` is past
    // it), in this order; the index of the first new row.
    int InsertRows(int at, const std::vector<const CServiceData*>& services);
    // Removes rows (indices in any order); the selection is left for the
    // caller to set.
    void RemoveRows(const std::vector<int>& rowIndices);

    // Selection, in ascending row order.
    std::vector<int> SelectedRows() const;
    std::vector<const CServiceData*> SelectedServices() const override;
    int FirstSelectedRow() const;
    // Selects the rows of these services and no others; the first gets the
    // focus.
    void SelectServices(const std::vector<const CServiceData*>& services) override;
    // Selects and focuses one row (clamped to the last row), keeping the
    // others as they are.
    void SelectAndFocusRow(int row);
    // Selects these rows and no others; the first gets the focus.
    void SelectRows(const std::vector<int>& rowIndices);
    void SelectNone();
    void SelectAll();
    // Brings the first selected row to the middle of the list.
    void CenterSelection();

    // The panes follow the first selected row: its service, transponder and
    // satellite become the document's current records (with `activate` the
    // service pane is shown and activated), and the tree highlights its
    // favourite lists.
    void RefreshPanes(bool activate);
    // The service pane shows the first selected row's service (or none).
    void SyncPanes();
    // Selects, focuses and centres the service's row alone, then SyncPanes.
    void SelectService(const CServiceData* service);
    // Tells the tree which service is current (update hint 1509).
    void AnnounceService(const CServiceData* service);
    void ShowRowCount();

    // Rewrites the row numbers; with `force`, or with automatic
    // renumbering on, the channel numbers of all services first (one step).
    void Renumber(bool force) override;
    // Whether an edit step renumbers the channels: forced, or automatic
    // renumbering on.
    bool TakesChannelNumbers(bool force) const;
    // One step of the document's edit path named by language string
    // `stepName`; when `renumber`, the channel numbers are rewritten inside
    // the same step as Renumber(force) would. Rows are left to the caller
    // (ShowNumbers afterwards). False when nothing changed.
    bool EditTables(int stepName, const std::function<void(CChannelDatabase&)>& change,
                    bool renumber, bool force = false);
    // The rows' numbers and texts after an edit step, as Renumber(force)
    // shows them.
    void ShowNumbers(bool force);

    // A pane changed this service: its row is written anew.
    void ServiceChanged(const CServiceData* service);
    // The favourite list (0..3) whose members the list draws in the
    // favourites colours; -1 for none. The tree's marking commands set it.
    void SetMarkedFavouriteList(int list) override;
    int MarkedFavouriteList() const { return markedFavouriteList; }

    // The editing commands (ListEditCommands.cpp, FavouriteCommands.cpp).
    // The new-service command: a new service in the window's list kind, on
    // the tree's selected transponder or satellite (also the tree's 32811).
    void NewService() override;
    void DeleteSelected();
    void MoveToPosition();
    // Puts the selected services into favourite list `list` (1..4); a
    // toggle on one selected member takes it out instead.
    void ToggleFavourite(int list, bool toggle);
    void AddToFavouriteList(const CFavoritenInfo* favourites);
    void RemoveFromAllFavourites();
    void SetMarkedFlag(bool marked);
    void SelectScrambled();
    void SelectMarked();
    void SortByName();
    void SortByNumber();
    void ClearFavouritesMarking();

    // CListOwner
    wxString ListCellText(long row, int column) const override;
    wxString ListEntryText(long row) const override;
    bool IsMarkedFavouriteRow(long row) const override;
    void SortListRows(int column, bool ascending) override;
    bool MoveListRows(const std::vector<long>& dragged, long dropRow) override;
    wxTreeCtrl* DropTree() const override;
    const CFavoritenInfo* FavouriteListAt(const wxPoint& screen) const override;
    void ShowListContextMenu(const wxPoint& screen) override;
    // The context menu as ShowListContextMenu shows it: the language
    // library's menu 311 with the favourite lists and the texts for what
    // the list shows; null when the library has none.
    std::unique_ptr<wxMenu> MakeContextMenu() const;

  protected:
    void ControlMade() override;

  private:
    void Show(const CRowFilter& filter);
    // Shows the same content again from the tables as they are now, where
    // the list is scrolled to.
    void Refill();
    // Redraws the rows, whose texts may have changed.
    void RefreshAllRows();
    // The favourite list (0..3) the list shows, -1 outside content 1.
    int FavouriteListShown() const;
    bool IsListPresentation() const;
    // Selects the rows whose service is `wanted`, the last of them focused.
    void SelectWhere(const std::function<bool(const CServiceData&)>& wanted);
    // A column's width when the user has left none, for the control's font.
    int DefaultColumnWidth(int defaultWidth, const wxString& header) const;
    void BindCommands();
    void OnListKey(wxCommandEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    std::unique_ptr<CChannelRows> rows;
    int viewMode = 0;
    int listColumnWidth = 100;
    int markedFavouriteList = -1;
};
