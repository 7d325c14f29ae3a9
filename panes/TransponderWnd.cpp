// The transponder pane.
#include "panes/TransponderWnd.h"

#include "database/RecordText.h"
#include "languages/Resources.h"
#include "panes/ComboBoxExProp.h"
#include "panes/ListFillers.h"
#include "panes/PaneToolBar.h"

#include <wx/propgrid/manager.h>

CTransponderWnd::CTransponderWnd(wxWindow* parent, wxWindowID id)
    : CPropertyPane<CTransponderData>(parent, id, wxColour(255, 229, 216), true)
{
    CreatePane();
}

CPaneToolBar* CTransponderWnd::MakeToolBar()
{
    return new CTransponderToolBar(this);
}

void CTransponderWnd::AddProperties()
{
    wxPGProperty* satelliteGroup = AddGroup(ResourceString(IDS_COLUMN_SATELLITE));
    auto* satellites =
        new CComboBoxExProp(ResourceString(IDS_COLUMN_SATELLITE), wxString(), kSatellite);
    // The list starts with one empty entry, and ShowRecord refills it from the document's
    // satellites; while disabled it only shows the satellite.
    satellites->AddEntry(wxString(), 0);
    AddItem(satelliteGroup, satellites, kSatellite);
    Grid()->EnableProperty(satellites, false);

    wxPGProperty* group = AddGroup(ResourceString(IDS_TRANSPONDER));
    AddItem(group, NumberItem(ResourceString(IDS_COLUMN_FREQUENCY), kFrequency), kFrequency);
    auto* planes = new CComboBoxExProp(ResourceString(IDS_COLUMN_POLARISATION), wxString(), kPlane);
    // The plane list likewise starts with one empty entry, and FillPlaneList fills it at each
    // showing.
    planes->AddEntry(wxString(), 0);
    AddItem(group, planes, kPlane);
    AddItem(group, NumberItem(ResourceString(IDS_COLUMN_SYMBOL_RATE), kSymbolRate), kSymbolRate);
    AddItem(group, NumberItem(ResourceString(IDS_TRANSPORT_STREAM_ID), kTransportStreamId),
            kTransportStreamId);
    AddItem(group, NumberItem(ResourceString(IDS_ORIGINAL_NETWORK_ID), kOriginNetworkId),
            kOriginNetworkId);
}

bool CTransponderWnd::RecordStillThere() const
{
    CQuellorin9750Doc* doc = Document();
    // Gone means an empty slot or a record no longer in the transponder table; the null checks
    // guard the dereference.
    return record && doc && record->IsUsed() && doc->Db().transponders.Contains(record);
}

void CTransponderWnd::ShowRecord()
{
    // A clear flag means this transponder is already on the grid as stored.
    if (!RecordChanged())
        return;
    if (!RecordStillThere())
    {
        ClearRecord();
        return;
    }
    const CChannelDatabase& db = Document()->Db();
    const CTransponderData& transponder = *record;
    wxPropertyGridManager* grid = Grid();
    grid->Freeze();
    CComboBoxExProp* satellites = List(kSatellite);
    // The list is refilled at each showing because the satellite table may have changed. The
    // transponder's position in tenths and its side pick the entry whose value
    // FindSatelliteByPosition returns.
    satellites->RemoveAllEntries();
    FillSatelliteList(db.satellites, *satellites);
    satellites->SelectByValue(db.satellites.FindSatelliteByPosition(transponder.positionTenths(),
                                                                    transponder.westFlag()));
    grid->SetPropertyValue(Item(kFrequency), wxString::FromUTF8(FrequencyText(transponder)));
    CComboBoxExProp* planes = List(kPlane);
    FillPlaneList(*planes);
    // Vertical selects value 1 and horizontal value 0; PropertyChanged reads the choice back
    // through bit 0 of the value.
    planes->SelectByValue(transponder.vertical() ? 1 : 0);
    grid->SetPropertyValue(Item(kSymbolRate), wxString::FromUTF8(SymbolRateText(transponder)));
    grid->SetPropertyValue(
        Item(kTransportStreamId),
        wxString::Format("%u", static_cast<unsigned>(transponder.transportStreamId())));
    grid->SetPropertyValue(
        Item(kOriginNetworkId),
        wxString::Format("%u", static_cast<unsigned>(transponder.originNetworkId())));
    grid->Thaw();
    // Shown as it is: the next showing of the same record draws nothing.
    SetRecordChanged(false);
}

void CTransponderWnd::ClearRecord()
{
    // Both lists are emptied rather than refilled, so a pane without a record offers no satellite
    // or plane.
    EmptyLists({kSatellite, kPlane});
    RestoreBuiltValues();
    record = nullptr;
}

bool CTransponderWnd::Write(const std::function<void(CTransponderData&)>& change)
{
    // Each field change is its own edit step under the same step name; the result is false when
    // the document is not active or no record is shown.
    return EditRecord(IDS_STEP_CHANGE_TRANSPONDER, &CChannelDatabase::transponders, change);
}

void CTransponderWnd::PropertyChanged(int itemId, wxPGProperty& property)
{
    // A pane left on a document that is no longer shown edits nothing.
    if (!record || !IsActiveDocument(Document()))
        return;
    if (!RecordStillThere())
    {
        // The clearing is deferred, so the grid is not reset from inside its own change event.
        CallAfter([this] { ClearRecord(); });
        return;
    }
    // The number is parsed once for every numeric field; kPlane ignores it. Conversion to uint16_t
    // wraps, so a parsed 70000 is held as 4464.
    const uint16_t number = LeadingNumber(property.GetValueAsString());
    switch (itemId)
    {
    case kFrequency:
        Write([number](CTransponderData& t) { t.setFrequency(number); });
        break;
    case kPlane:
    {
        CComboBoxExProp* planes = List(kPlane);
        // The value is looked up from the list's text, and only its lowest bit counts: 1 is
        // vertical.
        Write([vertical = (planes->ValueOfText(planes->Text()) & 1) != 0](CTransponderData& t)
              { t.setVertical(vertical); });
        break;
    }
    case kSymbolRate:
        Write([number](CTransponderData& t) { t.setSymbolRate(number); });
        break;
    case kTransportStreamId:
        Write([number](CTransponderData& t) { t.setTransportStreamId(number); });
        break;
    case kOriginNetworkId:
        Write([number](CTransponderData& t) { t.setOriginNetworkId(number); });
        break;
    // Other items, such as the disabled satellite list, change nothing and are not reported as
    // edited.
    default:
        return;
    }
    // The fields take five digits, the receiver 16 bits: show what was stored.
    if (itemId != kPlane)
        CallAfter([this] {
            SetRecordChanged(true);
            ShowRecord();
        });
    Edited();
}
