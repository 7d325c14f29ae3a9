// Fill the panes' lists from a document's tables.
#include "panes/ListFillers.h"

#include "database/DisplayText.h"
#include "database/RecordText.h"
#include "database/SatelliteDataArray.h"
#include "database/TransponderDataArray.h"
#include "panes/ComboBoxExProp.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
using Entries = std::vector<std::pair<wxString, int>>;

// Sorted by text ignoring case, and stable, so that texts equal to each
// other keep their table order.
void AddSorted(Entries& entries, CComboBoxExProp& list)
{
    // CmpNoCase compares ignoring case, and stable_sort keeps equal texts in table order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.CmpNoCase(b.first) < 0; });
    // The entry arrays and the offered list are both emptied before refilling, so they stay in
    // step.
    list.ClearEntryArrays();
    list.RemoveAllEntries();
    for (const auto& [text, value] : entries)
        list.AddEntry(text, value);
    // An empty source still leaves one entry in the list: empty text with value 0.
    if (entries.empty())
        list.AddEntry(wxString(), 0);
}
} // namespace

void FillSatelliteList(const CSatelliteDataArray& satellites, CComboBoxExProp& list)
{
    Entries entries;
    for (int i = 0; i < satellites.GetCount(); ++i)
    {
        const CSatelliteData& satellite = satellites[i];
        // The receiver erases flash to 0xFF: such a name is an empty slot.
        if (satellite.bytes[CSatelliteData::kNameOffset] == 0xFF)
            continue;
        // Labels that come out empty, or that begin with U+FFFF, are left out.
        const wxString label = wxString::FromUTF8(DisplayText(SatelliteLabel(satellite)));
        if (label.empty() || label[0] == wxUniChar(0xFFFF))
            continue;
        // Each entry's value is the satellite's index in the table.
        entries.emplace_back(label, i);
    }
    AddSorted(entries, list);
}

void FillTransponderList(const CTransponderDataArray& transponders, CComboBoxExProp& list,
                         int position, int westFlag)
{
    Entries entries;
    for (int i = 0; i < transponders.GetCount(); ++i)
    {
        const CTransponderData& transponder = transponders[i];
        // Only transponders that have a frequency and lie at the given position, on the side
        // westFlag names, are listed; each entry's value is the table index.
        if (transponder.frequency() != 0 &&
            SamePosition(transponder.satPosition(), position, westFlag != 0))
            entries.emplace_back(wxString::FromUTF8(TransponderLabel(transponder)), i);
    }
    AddSorted(entries, list);
}

void FillPlaneList(CComboBoxExProp& list)
{
    list.RemoveAllEntries();
    list.ClearEntryArrays();
    // The order is fixed, not sorted: Vertical first with value 1, then Horizontal with value 0.
    list.AddEntry("Vertical", 1);
    list.AddEntry("Horizontal", 0);
}
