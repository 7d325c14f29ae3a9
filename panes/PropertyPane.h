// What the main frame needs of every property pane: the record it shows,
// whether that record changed since the last showing, and a refresh.
#pragma once

#include <wx/panel.h>

template <class Record> class CPropertyPane : public wxPanel
{
public:
    CPropertyPane(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {}

    // Shows `record` (or nothing); `changed` says it is another record
    // than the one shown before.
    virtual void ShowRecord(const Record* shown, bool changed)
    {
        record = shown;
        recordChanged = changed;
    }
    const Record* CurrentRecord() const { return record; }
    bool RecordChanged() const { return recordChanged; }

protected:
    const Record* record = nullptr;
    bool recordChanged = false;
};
