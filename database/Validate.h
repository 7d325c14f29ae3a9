// Checks what the receiver relies on beyond loading a file: references to
// used transponders and satellites, no empty slot between the channels of
// a list, channel numbers, frequency and symbol rate ranges, names in UTF-8.
// One finding per fault; the texts are the tool's, the kinds let a window
// word them in its own language.
#pragma once

#include <string>
#include <vector>

class CChannelDatabase;

struct CFinding
{
    enum class Kind
    {
        // A used service whose transponder reference names no used transponder.
        serviceWithoutTransponder,
        // A used service whose provider reference lies beyond the table.
        serviceWithoutNetwork,
        // An empty slot before used ones in a list; `index` is the channel
        // after it, `value` the empty slot's place in the list.
        holeInList,
        // Slots of a list whose channel number is not their place; `value`
        // counts them, `index` is the first.
        numbering,
        // A used transponder with no satellite at its position.
        transponderWithoutSatellite,
        frequencyRange,
        symbolRateRange,
        serviceNameNotUtf8,
        satelliteNameNotUtf8,
    };
    enum class Table
    {
        services,
        transponders,
        satellites,
    };

    Kind kind;
    Table table;
    // Table index of the record the finding is about.
    int index = 0;
    // The out-of-range value, the reference, or the count.
    int value = 0;
    // The record as the tool names it: "TV 12 \"Das Erste\"", "transponder 55 (11362 H 22000)".
    std::string record;
    // The whole line the tool prints.
    std::string text;
};

// Frequencies (MHz) the receiver's tuner takes: the C, Ku and Ka bands.
bool FrequencyInRange(int mhz);
constexpr int kMinSymbolRate = 1000;
constexpr int kMaxSymbolRate = 45000;

std::vector<CFinding> ValidateDatabase(const CChannelDatabase& db);
