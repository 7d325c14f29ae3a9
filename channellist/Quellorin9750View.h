// The right view of a document window: the channels of the node chosen in
// the tree, one row per used service slot.
#pragma once

#include <wx/docview.h>

#include <vector>

class CChildFrame;
class CFavoritenInfo;
class CNetworkData;
class CQuellorin9750Doc;
class CServiceData;
class CSortListCtrl;
class CTransponderData;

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
    void OnSetFocus(wxFocusEvent& event);

    CSortListCtrl* list = nullptr;
    std::vector<Row> rows;
    Content content = kAllServices;
    int favouritesNumbering = 0;
};
