// The service properties pane.
#include "panes/PropertiesWnd.h"

#include "database/ChannelCells.h"
#include "database/DisplayText.h"
#include "database/RecordText.h"
#include "document/ViewRequests.h"
#include "languages/Resources.h"
#include "panes/ComboBoxExProp.h"
#include "panes/ListFillers.h"
#include "panes/PaneToolBar.h"

#include <wx/propgrid/manager.h>

// The green is this pane's group colour; false leaves the two spare buttons disabled.
CPropertiesWnd::CPropertiesWnd(wxWindow* parent, wxWindowID id)
    : CPropertyPane<CServiceData>(parent, id, wxColour(200, 236, 209), false)
{
    // Called from this constructor, not the base one, so that the virtual AddProperties and
    // MakeToolBar calls inside CreatePane reach this class's overrides.
    CreatePane();
}

CPaneToolBar* CPropertiesWnd::MakeToolBar()
{
    return new CPropertiesToolBar(this);
}

void CPropertiesWnd::AddProperties()
{
    wxPGProperty* where = AddGroup(wxString::Format("%s / %s", ResourceString(IDS_COLUMN_SATELLITE),
                                                    ResourceString(IDS_TRANSPONDER)));
    // Satellite and transponder are both list properties, each holding one blank entry of value 0
    // until ShowRecord fills them.
    for (int itemId : {kSatellite, kTransponder})
    {
        auto* list = new CComboBoxExProp(
            ResourceString(itemId == kSatellite ? IDS_COLUMN_SATELLITE : IDS_TRANSPONDER),
            wxString(), itemId);
        list->AddEntry(" ", 0);
        AddItem(where, list, itemId);
    }
    wxPGProperty* channel = AddGroup(ResourceString(IDS_GROUP_CHANNEL));
    AddItem(channel, TextItem(ResourceString(IDS_COLUMN_NAME), kName), kName);
    AddItem(channel, NumberItem("Service ID", kServiceId), kServiceId);
    AddItem(channel, YesNoItem(ResourceString(IDS_SCRAMBLED), kScrambled), kScrambled);
    AddItem(channel, YesNoItem(ResourceString(IDS_MARKED), kMarked), kMarked);
    wxPGProperty* favourites = AddGroup(ResourceString(IDS_GROUP_FAVOURITES));
    // Four checkboxes, FAV 1 to FAV 4, with item ids kFavourite1 to kFavourite1 + 3.
    for (int n = 0; n < 4; ++n)
        AddItem(favourites, YesNoItem(wxString::Format("FAV %d", n + 1), kFavourite1 + n),
                kFavourite1 + n);
}

bool CPropertiesWnd::RecordStillThere() const
{
    CQuellorin9750Doc* doc = Document();
    // The record is dereferenced only after the null checks; a record marked unused or no longer
    // in the services table counts as gone.
    return record && doc && record->IsUsed() && doc->Db().services.Contains(record);
}

void CPropertiesWnd::ShowRecord()
{
    // A vanished record empties the grid instead of reading freed data.
    if (!RecordStillThere())
    {
        ClearRecord();
        return;
    }
    const CChannelDatabase& db = Document()->Db();
    const CServiceData& service = *record;
    wxPropertyGridManager* grid = Grid();
    // Frozen so the refills and value changes draw once; no path returns before the Thaw below.
    grid->Freeze();
    const int t = service.TransponderIndex();
    CComboBoxExProp* satellites = List(kSatellite);
    satellites->RemoveAllEntries();
    // The transponder index is checked against the table and its use flag before the table is
    // indexed.
    if (t >= 0 && t < db.transponders.GetCount() && db.transponders[t].IsUsed())
    {
        const CTransponderData& transponder = db.transponders[t];
        const int s = db.satellites.FindSatelliteByPosition(transponder.positionTenths(),
                                                            transponder.westFlag());
        FillSatelliteList(db.satellites, *satellites);
        // Entries carry table indexes, so selecting by value picks the satellite by its index in
        // the table.
        satellites->SelectByValue(s);
        // FillTransponders checks s itself, so a position that matches no satellite leaves only
        // the blank transponder entry.
        FillTransponders(s);
        List(kTransponder)->SelectByValue(t);
    }
    else
    {
        // No valid transponder: the service's own fields, no satellite and
        // no transponder to choose.
        satellites->ClearEntryArrays();
        satellites->AddEntry(wxString(), -1);
        // -1 is the value of the blank entry just added, so the blank is selected.
        satellites->SelectByValue(-1);
        FillTransponders(-1);
        List(kTransponder)->SelectByValue(-1);
    }
    // The name is shown through DisplayText; the kName change handler compares against the same
    // conversion.
    grid->SetPropertyValue(Item(kName), wxString::FromUTF8(DisplayText(ServiceName(service))));
    grid->SetPropertyValue(Item(kServiceId),
                           wxString::Format("%u", static_cast<unsigned>(service.serviceId())));
    grid->SetPropertyValue(Item(kMarked), service.marked());
    grid->SetPropertyValue(Item(kScrambled), service.scrambled());
    for (int n = 0; n < 4; ++n)
        grid->SetPropertyValue(Item(kFavourite1 + n), IsInFavourite(service, n));
    grid->Thaw();
    // The snapshot lets ShowRecordIfChanged skip an unchanged refill.
    shown = ShownNow();
}

void CPropertiesWnd::ShowRecordIfChanged()
{
    // RecordStillThere is tested before ShownNow, which dereferences the record.
    if (shown && RecordStillThere() && ShownNow() == *shown)
        return;
    ShowRecord();
}

CPropertiesWnd::CShown CPropertiesWnd::ShownNow() const
{
    CShown now;
    now.doc = Document();
    now.service = record;
    const CServiceData& service = *record;
    now.name = ServiceName(service);
    now.transponder = service.TransponderIndex();
    now.serviceId = service.serviceId();
    // Bit 0 is marked, bit 1 scrambled, and bit 2 + n is favourite n; for example, marked and in
    // FAV 3 (n = 2) gives 1 | 16 = 17.
    now.flags = (service.marked() ? 1u : 0u) | (service.scrambled() ? 2u : 0u);
    for (int n = 0; n < 4; ++n)
        now.flags |= IsInFavourite(service, n) ? 4u << n : 0u;
    // FNV-1a over the satellites' and transponders' bytes in table order.
    uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](const auto& table)
    {
        for (const auto& r : table)
        {
            for (uint8_t byte : r->bytes)
                hash = (hash ^ byte) * 1099511628211ull;
        }
        // A separator byte after each table marks where that table ends in the hashed stream.
        hash = (hash ^ 0xff) * 1099511628211ull;
    };
    const CChannelDatabase& db = now.doc->Db();
    add(db.satellites);
    add(db.transponders);
    // Any byte changed in either table changes this value, so ShowRecordIfChanged refills the
    // lists.
    now.lists = hash;
    return now;
}

void CPropertiesWnd::FillTransponders(int s)
{
    CComboBoxExProp* transponders = List(kTransponder);
    transponders->RemoveAllEntries();
    const CChannelDatabase& db = Document()->Db();
    // The satellite index is checked against the table and its use flag; otherwise only a blank
    // entry of value -1 remains.
    if (s >= 0 && s < db.satellites.GetCount() && db.satellites[s].IsUsed())
    {
        const CSatelliteData& satellite = db.satellites[s];
        FillTransponderList(db.transponders, *transponders, satellite.positionTenths(),
                            satellite.westFlag() ? 1 : 0);
    }
    else
    {
        transponders->ClearEntryArrays();
        transponders->AddEntry(wxString(), -1);
    }
}

void CPropertiesWnd::ClearRecord()
{
    // Dropping the snapshot first makes the next ShowRecordIfChanged redraw in full.
    shown.reset();
    EmptyLists({kSatellite, kTransponder});
    RestoreBuiltValues();
    // The lists are left holding one blank entry, and every other property returns to its built
    // value without a changed mark.
    record = nullptr;
}

bool CPropertiesWnd::Write(const std::function<void(CServiceData&)>& change)
{
    // One undo step labelled as a channel change on the services table; the result is whatever
    // EditRecord returns.
    return EditRecord(IDS_STEP_CHANGE_CHANNEL, &CChannelDatabase::services, change);
}

void CPropertiesWnd::FollowMovedService()
{
    CQuellorin9750Doc* doc = Document();
    if (!doc || !RecordStillThere())
        return;
    const CTransponderData* t = ShownTransponder(doc->Db(), *record);
    if (!t)
        return;
    // The document's current service, transponder and satellite become the moved channel's, and
    // SendShowPanes then has the panes show them.
    CCurrentRecords moved;
    moved.service = record;
    moved.transponder = t;
    moved.satellite = doc->Db().satellites.SatelliteOf(*t);
    doc->SetCurrent(moved);
    SendShowPanes(this);
}

void CPropertiesWnd::ShowRecordLater()
{
    // Deferred until the grid has finished handling the event that led here.
    CallAfter([this] { ShowRecord(); });
}

void CPropertiesWnd::PropertyChanged(int itemId, wxPGProperty& property)
{
    // A pane left on a document that is no longer shown edits nothing.
    if (!record || !IsActiveDocument(Document()))
        return;
    if (!RecordStillThere())
    {
        // Deferred because clearing empties the lists of the grid whose event is still being
        // handled.
        CallAfter([this] { ClearRecord(); });
        return;
    }
    const CChannelDatabase& db = Document()->Db();
    switch (itemId)
    {
    case kSatellite:
    {
        // The service moves to the chosen satellite's first transponder at once.
        CComboBoxExProp* satellites = List(kSatellite);
        // The chosen text maps back to a satellite table index, and the transponder list is
        // refilled for that satellite.
        FillTransponders(satellites->ValueOfText(satellites->Text()));
        List(kTransponder)->SelectByValue(-1);
        // Falls through so that the satellite choice is written as a transponder change.
        [[fallthrough]];
    }
    case kTransponder:
    {
        CComboBoxExProp* transponders = List(kTransponder);
        // A satellite without transponders offers only the empty entry: the
        // service keeps the transponder it has.
        const wxString text = transponders->Text();
        // An empty text or an index outside the table writes nothing; the grid is put back to the
        // stored record instead.
        const int t = text.empty() ? -1 : transponders->ValueOfText(text);
        if (t < 0 || t >= db.transponders.GetCount())
        {
            ShowRecordLater();
            return;
        }
        if (Write([t](CServiceData& s) { s.setTransponderIndex(t); }))
            CallAfter([this] { FollowMovedService(); });
        break;
    }
    case kName:
    {
        // The pane shows control characters as pictures: a name the user
        // left as shown keeps its stored bytes.
        const std::string text(property.GetValueAsString().utf8_str());
        // An unchanged display text returns before any write, so the stored bytes stay as they
        // are.
        if (text == DisplayText(ServiceName(*record)))
            return;
        Write([text](CServiceData& s) { SetServiceName(s, text); });
        break;
    }
    case kServiceId:
    {
        // Service id 0 marks an empty slot: the channel would drop out of
        // every list and leave a hole in the receiver's table.
        const uint16_t id = LeadingNumber(property.GetValueAsString());
        if (id == 0)
        {
            ShowRecordLater();
            return;
        }
        Write([id](CServiceData& s) { s.setServiceId(id); });
        // The field takes five digits, the receiver 16 bits: show what was stored.
        ShowRecordLater();
        break;
    }
    case kScrambled:
        // The checkbox value is captured when the lambda is made, before Write runs it.
        Write([on = property.GetValue().GetBool()](CServiceData& s) { s.setScrambled(on); });
        break;
    case kMarked:
        Write([on = property.GetValue().GetBool()](CServiceData& s) { s.setMarked(on); });
        break;
    default:
        // The favourite number is 1-based: item 83 gives n = 3. Any other item id returns without
        // calling Edited.
        if (itemId >= kFavourite1 && itemId < kFavourite1 + 4)
            Write([n = itemId - kFavourite1 + 1, on = property.GetValue().GetBool()](
                      CServiceData& s) { SetFavourite(s, n, on); });
        else
            return;
        break;
    }
    // Reached after every case that called Write, whatever Write returned.
    Edited();
}
