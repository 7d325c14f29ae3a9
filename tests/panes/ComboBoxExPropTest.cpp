// The panes' list property and the fillers that put satellites,
// transponders and planes into it.
#include "panes/ComboBoxExProp.h"
#include "database/RecordText.h"
#include "database/SatelliteDataArray.h"
#include "database/TransponderDataArray.h"
#include "panes/ListFillers.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Pairs each entry text with the value at the same index; the text and value arrays are taken to
// be of equal length.
std::vector<std::pair<wxString, int>> Entries(const CComboBoxExProp& list)
{
    std::vector<std::pair<wxString, int>> entries;
    for (size_t i = 0; i < list.EntryTexts().size(); ++i)
        entries.emplace_back(list.EntryTexts()[i], list.EntryValues()[i]);
    return entries;
}

// Builds a satellite record with a position and a name, and the table takes ownership of it.
void AddSatellite(CSatelliteDataArray& table, uint16_t position, const std::string& name)
{
    auto satellite = std::make_unique<CSatelliteData>();
    satellite->setPosition(position);
    SetSatelliteName(*satellite, name);
    table.Add(std::move(satellite));
}

// Frequency and symbol rate are narrowed to 16 bits; every value used here, up to 27500, fits.
void AddTransponder(CTransponderDataArray& table, uint16_t position, int frequency, bool vertical,
                    int symbolRate)
{
    auto transponder = std::make_unique<CTransponderData>();
    transponder->setSatPosition(position);
    transponder->setFrequency(static_cast<uint16_t>(frequency));
    transponder->setVertical(vertical);
    transponder->setSymbolRate(static_cast<uint16_t>(symbolRate));
    table.Add(std::move(transponder));
}

TEST(ComboBoxExProp, LastEntryOfATextOrValueWinsAndUnknownValuesShowNothing)
{
    CComboBoxExProp list("Transponder", wxString(), 13);
    list.AddEntry("11362 H 22000 ", 4);
    list.AddEntry("10744 H 22000 ", 7);
    list.AddEntry("11362 H 22000 ", 9);
    // Two entries share one text with values 4 and 9, and looking up that text gives 9, the later
    // one.
    EXPECT_EQ(list.ValueOfText("11362 H 22000 "), 9) << "the later of two equal texts";
    EXPECT_EQ(list.ValueOfText("11362 h 22000 "), 0) << "texts compare exactly";
    // SelectByValue(4) finds the first of the two equal texts by its value.
    list.SelectByValue(4);
    EXPECT_EQ(list.Text(), "11362 H 22000 ");
    list.SelectByValue(-1);
    EXPECT_EQ(list.Text(), "11362 H 22000 ") << "a negative value shows the first entry";
    list.SelectByValue(5);
    EXPECT_EQ(list.Text(), "");

    // Emptying the offered list keeps what the entries say until a filler
    // empties them too.
    list.RemoveAllEntries();
    EXPECT_EQ(list.GetChoices().GetCount(), 0u);
    list.SelectByValue(7);
    EXPECT_EQ(list.Text(), "10744 H 22000 ");
    list.ClearEntryArrays();
    EXPECT_EQ(list.ValueOfText("10744 H 22000 "), 0);
}

TEST(ListFillers, SatellitesSortByTextIgnoringCaseAndKeepTableOrderAmongEquals)
{
    CSatelliteDataArray satellites;
    AddSatellite(satellites, 192, "astra");
    AddSatellite(satellites, 130, "Hot Bird");
    AddSatellite(satellites, 192, "Astra");
    AddSatellite(satellites, 235, ""); // no name: left out
    AddSatellite(satellites, 282,
                 "\xEF\xBF\xBF"
                 "x"); // U+FFFF first: left out
    AddSatellite(satellites, 100, "Eutelsat");
    // The name's first byte of the last record is overwritten after AddSatellite has set it.
    satellites[5].bytes[CSatelliteData::kNameOffset] = 0xFF; // erased flash: left out
    CComboBoxExProp list("Satellite", wxString(), 14);
    list.AddEntry("stale", 77);
    // The fill replaces the stale entry; each value is the satellite's table index, and astra,
    // Astra and Hot Bird remain, in that order.
    FillSatelliteList(satellites, list);
    const auto entries = Entries(list);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], std::make_pair(wxString::FromUTF8(SatelliteLabel(satellites[0])), 0));
    EXPECT_EQ(entries[1].second, 2) << "equal but for case: table order";
    EXPECT_EQ(entries[2].second, 1);
    EXPECT_EQ(list.GetChoices().GetCount(), 3u);

    CSatelliteDataArray none;
    FillSatelliteList(none, list);
    // An empty table leaves a single blank entry with value 0.
    EXPECT_EQ(Entries(list), (std::vector<std::pair<wxString, int>>{{wxString(), 0}}));
}

TEST(ListFillers, TranspondersOfOnePositionSortTextuallyWithoutFrequencyZero)
{
    CTransponderDataArray transponders;
    AddTransponder(transponders, 192, 3800, true, 27500);
    AddTransponder(transponders, 192, 11362, false, 22000);
    AddTransponder(transponders, 192 | 0x800, 10000, false, 22000); // the same degrees, west
    AddTransponder(transponders, 130, 10000, false, 22000);         // another satellite
    AddTransponder(transponders, 192, 0, false, 22000);             // frequency 0: left out
    AddTransponder(transponders, 192 | 0x1000, 12000, true,
                   1000); // bit 12 is no part of the identity
    CComboBoxExProp list("Transponder", wxString(), 13);
    // Only transponders at position 192 are kept, with bit 12 ignored and west kept apart; each
    // value is the table index and each text is frequency, polarity letter, symbol rate and a
    // trailing space.
    FillTransponderList(transponders, list, 192, 0);
    // Texts, not numbers: a five-digit frequency starting with 1 first.
    EXPECT_EQ(Entries(list),
              (std::vector<std::pair<wxString, int>>{
                  {"11362 H 22000 ", 1}, {"12000 V 1000 ", 5}, {"3800 V 27500 ", 0}}));
    FillTransponderList(transponders, list, 500, 1);
    // A position that no transponder has gives the single blank entry.
    EXPECT_EQ(Entries(list), (std::vector<std::pair<wxString, int>>{{wxString(), 0}}));

    // The plane list holds Vertical with value 1 and then Horizontal with value 0.
    FillPlaneList(list);
    EXPECT_EQ(Entries(list),
              (std::vector<std::pair<wxString, int>>{{"Vertical", 1}, {"Horizontal", 0}}));
}
} // namespace
