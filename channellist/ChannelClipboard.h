// Copy, cut and paste of channels in a document window's channel list: the
// selected channels go to the clipboard with their transponders and
// satellites; pasted ones find or create their transponders. Each cut and
// each paste is one undoable step.
#pragma once

#include <cstdint>
#include <vector>

class IDocumentWindow;
class CQuellorin9750View;
class CServiceData;
struct CPasteOutcome;
class wxKeyEvent;
class wxString;

class CChannelClipboard
{
public:
    // Handles the three commands of `frame` and their enabled states.
    explicit CChannelClipboard(IDocumentWindow& frame);
    CChannelClipboard(const CChannelClipboard&) = delete;
    CChannelClipboard& operator=(const CChannelClipboard&) = delete;

    // A row is selected.
    bool CanCopy() const;
    // As copy, while the tree shows no favourite list.
    bool CanCut() const;
    // The clipboard offers channels and the tree shows no favourite list.
    bool CanPaste() const;

    void Copy();
    void Cut();
    void Paste();

private:
    CQuellorin9750View* View() const;
    bool FavouriteListShown() const;
    // Whether the key was pressed in the channel list.
    bool ListHasFocus(const wxKeyEvent& event) const;
    std::vector<int> SelectedRows() const;
    // Makes these rows (and no others) selected, the first one focused.
    void SelectRows(const std::vector<int>& rows);
    // The selected rows' services on the clipboard; false when it cannot
    // take them.
    bool PutOnClipboard(const std::vector<const CServiceData*>& services);
    // The panes show the first selected row's service, its transponder and
    // its satellite.
    void RefreshPanes();

    IDocumentWindow& frame;
};

// The status bar's report of a paste that left channels out; empty when
// every entry was pasted.
wxString PasteReport(const CPasteOutcome& outcome, int entries);
