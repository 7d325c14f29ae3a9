// The satellite pane.
#include "panes/SatelliteWnd.h"

#include "database/DisplayText.h"
#include "database/RecordText.h"
#include "languages/Resources.h"
#include "panes/ComboBoxExProp.h"
#include "panes/PaneToolBar.h"

#include <wx/propgrid/manager.h>

// The third base argument and the colour are passed through unchanged; the pane's grid and toolbar
// come from CreatePane.
CSatelliteWnd::CSatelliteWnd(wxWindow* parent, wxWindowID id)
    : CPropertyPane<CSatelliteData>(parent, id, wxColour(254, 237, 187), true)
{
    CreatePane();
}

CPaneToolBar* CSatelliteWnd::MakeToolBar()
{
    return new CSatelliteToolBar(this);
}

void CSatelliteWnd::AddProperties()
{
    wxPGProperty* group = AddGroup(ResourceString(IDS_COLUMN_SATELLITE));
    AddItem(group, TextItem(ResourceString(IDS_COLUMN_SATELLITE), kName), kName);
    wxPGProperty* position =
        AddItem(group, TextItem(ResourceString(IDS_POSITION), kPosition), kPosition);
    position->SetHelpString("0 ~ 180.0");
    // East has the value 0 and west the value 1, the same values ShowRecord selects from the west
    // flag.
    auto* sides = new CComboBoxExProp(ResourceString(IDS_SIDE), wxString(), kSide);
    sides->AddEntry(ResourceString(IDS_EAST), 0);
    sides->AddEntry(ResourceString(IDS_WEST), 1);
    AddItem(group, sides, kSide);
}

bool CSatelliteWnd::RecordStillThere() const
{
    CQuellorin9750Doc* doc = Document();
    // An empty slot (IsUsed false) or a record dropped from the satellite table counts as gone;
    // the null checks come first because the record is dereferenced.
    return record && doc && record->IsUsed() && doc->Db().satellites.Contains(record);
}

void CSatelliteWnd::ShowRecord()
{
    // A clear flag means this satellite is already on the grid. SetCurrent and DocumentHint set
    // the flag when a redraw is due.
    if (!RecordChanged())
        return;
    if (!RecordStillThere())
    {
        ClearRecord();
        return;
    }
    const CSatelliteData& satellite = *record;
    wxPropertyGridManager* grid = Grid();
    grid->Freeze();
    // The built values and a fresh side list come first, so that nothing of the satellite shown
    // before stays on the grid.
    RestoreBuiltValues();
    ResetSides();
    grid->SetPropertyValue(Item(kName), wxString::FromUTF8(DisplayText(SatelliteName(satellite))));
    grid->SetPropertyValue(Item(kPosition),
                           wxString::FromUTF8(PositionValueText(satellite.position())));
    List(kSide)->SelectByValue(satellite.westFlag() ? 1 : 0);
    // Position and side are shown only, from the first satellite on.
    for (int itemId : {kPosition, kSide})
    {
        grid->SetPropertyReadOnly(Item(itemId));
        grid->EnableProperty(Item(itemId), false);
    }
    grid->Thaw();
    // Shown as it is: the next showing of the same record draws nothing.
    SetRecordChanged(false);
}

void CSatelliteWnd::ResetSides()
{
    CComboBoxExProp* sides = List(kSide);
    // The entries and their arrays are both emptied before east and west are added again, so
    // repeated resets never duplicate them.
    sides->RemoveAllEntries();
    sides->ClearEntryArrays();
    sides->AddEntry(ResourceString(IDS_EAST), 0);
    sides->AddEntry(ResourceString(IDS_WEST), 1);
}

void CSatelliteWnd::ClearRecord()
{
    ResetSides();
    RestoreBuiltValues();
    // With no record, DocumentHint and PropertyChanged return at once.
    record = nullptr;
}

void CSatelliteWnd::PropertyChanged(int itemId, wxPGProperty& property)
{
    // Only the name is edited here; position and side are read-only.
    if (!record || !IsActiveDocument(Document()) || itemId != kName)
        return;
    if (!RecordStillThere())
    {
        // Clearing waits until the grid's change event is over, because it resets the very
        // properties being edited.
        CallAfter([this] { ClearRecord(); });
        return;
    }
    // A name left as shown (controls as pictures) keeps its stored bytes.
    const std::string text(property.GetValueAsString().utf8_str());
    // The text is compared with what the grid showed, not with the stored bytes, so an untouched
    // name makes no edit step.
    if (text == DisplayText(SatelliteName(*record)))
        return;
    EditRecord(IDS_STEP_CHANGE_SATELLITE, &CChannelDatabase::satellites,
               [text](CSatelliteData& s) { SetSatelliteName(s, text); });
    Edited();
}
