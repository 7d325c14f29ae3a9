// The right view of a document window: the channels of the node chosen in
// the tree, one row per used service slot.
#pragma once

#include <wx/docview.h>

#include <array>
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
    // What the list shows.
    enum Content
    {
        kFavouriteList = 1,
        kAllServices = 2,
        kSatellite = 3,
        kTransponder = 4,
        kNetwork = 5,
    };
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

    // Makes the list inside `parent` for `doc`. The list view belongs to
    // its document window and is not one of the document's own views: it
    // ignores update hints and goes with the window.
    wxWindow* CreateList(CQuellorin9750Doc* doc, CChildFrame* frame, wxWindow* parent);
    void OnDraw(wxDC*) override {}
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

    std::vector<CServiceData*> SelectedServices() const;
    // Selects the rows of these services (and no others).
    void SelectServices(const std::vector<CServiceData*>& services);
    void SelectAll();
    // Brings the first selected row to the middle of the list.
    void CenterSelection();
    // Rewrites the row numbers; with `force`, or with automatic
    // renumbering on, the channel numbers of all services first.
    void Renumber(bool force);

    int RowCount() const { return static_cast<int>(rows.size()); }
    CServiceData* RowService(int row) const;
    int RowNumber(int row) const;
    int FindRow(const CServiceData* service) const;
    Content ListContent() const { return content; }
    // The text of a cell as the list shows it.
    wxString CellText(long row, long column) const;
    void ShowRowCount();

private:
    struct Row
    {
        CServiceData* service;
        int number;
    };
    template <class Test> void Fill(Content newContent, int kind, Test passes);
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
    std::vector<Row> rows;
    Content content = kAllServices;
    int favouritesNumbering = 0;
    int viewMode = 0;
    int listColumnWidth = 100;
    // Widths of the detail columns, by logical column.
    std::array<int, kColumnCount> columnWidths{};
    const CFavoritenInfo* shownFavourites = nullptr;
    int shownKind = 1;
    const void* shownRecord = nullptr;
    int shownSatellite = -1;
};
