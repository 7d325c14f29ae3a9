// The channel search pane: a live name search over the list of the active
// document window.
#pragma once

#include <wx/panel.h>

class CServiceDataArray;
class CSatelliteDataArray;

class CChannelSucheDlg : public wxPanel
{
public:
    CChannelSucheDlg(wxWindow* parent, wxWindowID id);

    // Binds the pane to a document's tables and a list kind. New tables set
    // up the result columns (once) and search again; a new kind only
    // searches again; the same binding leaves the pane alone.
    void Attach(const CServiceDataArray* services, const CSatelliteDataArray* satellites, int kind);
    // Forgets the tables (the last document closed).
    void Detach();

    const CServiceDataArray* Services() const { return services; }
    int ListKind() const { return listKind; }

protected:
    virtual void SetUpColumns() { columnsReady = true; }
    virtual void Search() {}

    const CServiceDataArray* services = nullptr;
    const CSatelliteDataArray* satellites = nullptr;
    int listKind = 1;
    bool columnsReady = false;
};
