// What the property panes tell a document window after they changed a
// record through the document's edit path: the window's list rewrites the
// service's row, its tree re-labels and re-sorts the transponder's or the
// satellite's node. Posted to the document window (CChildFrame), which
// hands them to the view that shows the record.
#pragma once

#include <wx/event.h>

class CSatelliteData;
class CServiceData;
class CTransponderData;

// A changed record travels with the event.
class CRecordChangedEvent : public wxCommandEvent
{
public:
    CRecordChangedEvent(wxEventType type, const CServiceData* record) : wxCommandEvent(type), service(record) {}
    CRecordChangedEvent(wxEventType type, const CTransponderData* record)
        : wxCommandEvent(type), transponder(record)
    {
    }
    CRecordChangedEvent(wxEventType type, const CSatelliteData* record) : wxCommandEvent(type), satellite(record)
    {
    }
    wxEvent* Clone() const override { return new CRecordChangedEvent(*this); }

    const CServiceData* service = nullptr;
    const CTransponderData* transponder = nullptr;
    const CSatelliteData* satellite = nullptr;
};

wxDECLARE_EVENT(UM_SERVICE_CHANGED, CRecordChangedEvent);
wxDECLARE_EVENT(UM_TRANSPONDER_CHANGED, CRecordChangedEvent);
wxDECLARE_EVENT(UM_SATELLITE_CHANGED, CRecordChangedEvent);
