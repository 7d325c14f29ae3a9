// The channel search pane: a live name search over the list of the active
// document window.
#pragma once

#include "panes/ChannelSearch.h"

#include <wx/panel.h>

#include <functional>

class CChannelDatabase;
class CMyListCtrl;
class CServiceData;
class CServiceDataArray;
class wxListEvent;
class wxStaticText;
class wxTextCtrl;

class CChannelSucheDlg : public wxPanel
{
public:
    // The controls, by the ids the pane's layout gives them.
    enum ControlId
    {
        kResultList = 1029,
        kSearchText = 1031,
        kCountText = 1032,
    };

    // What the pane needs of the active document window; the main frame
    // answers, since the pane may float in a window of its own.
    struct Host
    {
        // Whether a document window is active; if so, sets whether it
        // renumbers automatically.
        std::function<bool(bool& automaticRenumbering)> activeWindow;
        // Shows the service in the active window's channel list.
        std::function<void(const CServiceData*)> showService;
    };

    CChannelSucheDlg(wxWindow* parent, wxWindowID id);
    void SetHost(Host newHost) { host = std::move(newHost); }

    // Binds the pane to a document's tables and a list kind. New tables set
    // up the result columns (once) and search again; a new kind only
    // searches again; the same binding leaves the pane alone.
    void Attach(const CChannelDatabase* tables, int kind);
    // Forgets the tables and empties the pane: no text, no results, the
    // count text of no search.
    void Detach();
    // Searches again with the text as it is (the tables changed).
    void RefreshSearch();

    const CChannelDatabase* Tables() const { return tables; }
    const CServiceDataArray* Services() const;
    int ListKind() const { return listKind; }

    wxTextCtrl* SearchText() const { return searchText; }
    wxStaticText* CountText() const { return countText; }
    CMyListCtrl* ResultList() const { return resultList; }
    const CChannelSearch& Results() const { return results; }

private:
    void SetUpColumns();
    void Search();
    wxString CellText(long row, long column) const;
    void OnText(wxCommandEvent& event);
    void OnActivated(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);

    Host host;
    const CChannelDatabase* tables = nullptr;
    int listKind = 1;
    CChannelSearch results;
    // The column the results are sorted by (-1: table order) and how.
    int sortColumn = -1;
    bool sortAscending = true;

    wxTextCtrl* searchText = nullptr;
    wxStaticText* countText = nullptr;
    CMyListCtrl* resultList = nullptr;
};
