// Checks a database for what the receiver relies on beyond loading it.
#include "database/Validate.h"

#include "database/ChannelDatabase.h"
#include "database/ListText.h"
#include "database/RecordText.h"

namespace
{
// Runs a fixed set of checks over a loaded channel database and collects one finding per problem,
// each with its kind, table, index, value and ready-worded text. CChecker holds a reference to the
// database and the findings vector. ValidateDatabase runs its Services, Transponders and
// Satellites passes in that order, so the findings come out in that order too. Records are named
// the way the user sees them: services by list and by ordinal among used channels with the escaped
// name in quotes, transponders by index and label.
std::string Quoted(const std::string& raw)
{
    return "\"" + EscapeListText(raw) + "\"";
}

std::string ListWord(int listKind)
{
    // Any list kind other than kTvList is worded as radio.
    return listKind == kTvList ? "TV" : "radio";
}

class CChecker
{
  public:
    explicit CChecker(const CChannelDatabase& db) : db(db) {}

    // text is always the record name, a colon and the problem, so a window can show record and
    // problem apart or use the whole line.
    void Add(CFinding::Kind kind, CFinding::Table table, int index, int value, std::string record,
             const std::string& problem)
    {
        CFinding f{kind, table, index, value, std::move(record), std::string()};
        f.text = f.record + ": " + problem;
        findings.push_back(std::move(f));
    }

    // Names a transponder by its table index, followed by TransponderLabel's text in brackets.
    std::string TransponderRecord(int index) const
    {
        return "transponder " + std::to_string(index) + " (" +
               TransponderLabel(db.transponders[index]) + ")";
    }

    void Services()
    {
        const int transponders = db.transponders.GetCount();
        const int networks = db.networks.GetCount();
        // Each list is checked on its own; the services table holds both, and a service belongs to
        // the list that its listKind names.
        for (const int list : {kTvList, kRadioList})
        {
            // slot counts every entry of the list, empty ones included, and gives its place.
            // ordinal counts only used channels. firstEmpty marks the start of a run of empty
            // slots that is still waiting for a channel after it.
            int slot = 0;
            int ordinal = 0;
            int firstEmpty = -1;
            int firstEmptySlot = 0;
            int misnumbered = 0;
            int firstMisnumbered = -1;
            int firstMisnumberedSlot = 0;
            bool anyNumber = false;
            for (int i = 0; i < db.services.GetCount(); ++i)
            {
                const CServiceData& s = db.services[i];
                if (s.listKind != list)
                    continue;
                ++slot;
                anyNumber = anyNumber || s.channelNumber() != 0;
                // Empty slots are compared too. With numbers 1, 3, 3 the second slot is wrong, so
                // the list's finding reports 1 slot, the first at slot 2.
                if (s.channelNumber() != static_cast<uint32_t>(slot))
                {
                    if (misnumbered++ == 0)
                    {
                        firstMisnumbered = i;
                        firstMisnumberedSlot = slot;
                    }
                }
                if (!s.IsUsed())
                {
                    if (firstEmpty < 0)
                    {
                        firstEmpty = i;
                        firstEmptySlot = slot;
                    }
                    continue;
                }
                ++ordinal;
                const std::string record = ListWord(list) + " " + std::to_string(ordinal) + " " +
                                           Quoted(ServiceNameBytes(s));
                // A run of empty slots followed by a channel yields one finding at that channel,
                // whose value is the run's first slot. Empty slots at the end of a list yield
                // none. Example: used, empty, empty, used gives one finding with value 2.
                if (firstEmpty >= 0)
                {
                    // The receiver stops reading a list at its first empty slot.
                    Add(CFinding::Kind::holeInList, CFinding::Table::services, i, firstEmptySlot,
                        ListWord(list) + " list slot " + std::to_string(firstEmptySlot),
                        "empty slot before the channel " + record);
                    firstEmpty = -1;
                }
                const int tp = s.TransponderIndex();
                // The reference is reported one-based, as tp + 1, in both value and text. A
                // negative index, one past the table, or one naming an unused transponder all
                // count.
                if (tp < 0 || tp >= transponders || !db.transponders[tp].IsUsed())
                    Add(CFinding::Kind::serviceWithoutTransponder, CFinding::Table::services, i,
                        tp + 1, record,
                        "its transponder reference " + std::to_string(tp + 1) +
                            " names no used transponder");
                // Only a reference above the table's count is flagged; a value equal to the count
                // passes.
                if (s.networkRef() > networks)
                    Add(CFinding::Kind::serviceWithoutNetwork, CFinding::Table::services, i,
                        s.networkRef(), record,
                        "its provider reference " + std::to_string(s.networkRef()) +
                            " lies beyond the provider table");
                const std::string name = ServiceNameBytes(s);
                // A result other than the size means that some byte starts an invalid sequence.
                if (FirstInvalidUtf8(reinterpret_cast<const uint8_t*>(name.data()), name.size()) !=
                    name.size())
                    Add(CFinding::Kind::serviceNameNotUtf8, CFinding::Table::services, i, 0, record,
                        "its name is not valid UTF-8");
            }
            // The receiver's own image leaves every number 0: not numbered
            // yet is no fault, numbers that disagree with the places are.
            if (misnumbered > 0 && anyNumber)
                Add(CFinding::Kind::numbering, CFinding::Table::services, firstMisnumbered,
                    misnumbered, ListWord(list) + " list",
                    std::to_string(misnumbered) +
                        " slots carry a channel number other than their place, " +
                        "the first at slot " + std::to_string(firstMisnumberedSlot));
        }
    }

    void Transponders()
    {
        for (int i = 0; i < db.transponders.GetCount(); ++i)
        {
            const CTransponderData& t = db.transponders[i];
            if (!t.IsUsed())
                continue;
            // The text gives the transponder's position, with W or E taken from its west flag.
            if (!db.satellites.SatelliteOf(t))
                Add(CFinding::Kind::transponderWithoutSatellite, CFinding::Table::transponders, i,
                    0, TransponderRecord(i),
                    "no satellite at its position, " + PositionValueText(t.satPosition()) +
                        (t.westFlag() ? "W" : "E"));
            if (!FrequencyInRange(t.frequency()))
                Add(CFinding::Kind::frequencyRange, CFinding::Table::transponders, i, t.frequency(),
                    TransponderRecord(i),
                    "frequency " + std::to_string(t.frequency()) +
                        " MHz lies outside the satellite bands");
            // Both bounds are inclusive: 1000 and 45000 pass, 999 fails.
            if (t.symbolRate() < kMinSymbolRate || t.symbolRate() > kMaxSymbolRate)
                Add(CFinding::Kind::symbolRateRange, CFinding::Table::transponders, i,
                    t.symbolRate(), TransponderRecord(i),
                    "symbol rate " + std::to_string(t.symbolRate()) + " lies outside " +
                        std::to_string(kMinSymbolRate) + " to " + std::to_string(kMaxSymbolRate));
        }
    }

    void Satellites()
    {
        for (int i = 0; i < db.satellites.GetCount(); ++i)
        {
            const CSatelliteData& s = db.satellites[i];
            if (!s.IsUsed())
                continue;
            const std::string name = SatelliteNameBytes(s);
            if (FirstInvalidUtf8(reinterpret_cast<const uint8_t*>(name.data()), name.size()) !=
                name.size())
                Add(CFinding::Kind::satelliteNameNotUtf8, CFinding::Table::satellites, i, 0,
                    "satellite " + std::to_string(i) + " " + Quoted(name),
                    "its name is not valid UTF-8");
        }
    }

    // Public so that ValidateDatabase can return it once the passes are done; each pass appends to
    // it.
    std::vector<CFinding> findings;

  private:
    // A reference, so the database must outlive the checker; ValidateDatabase keeps both within
    // one call.
    const CChannelDatabase& db;
};
} // namespace

bool FrequencyInRange(int mhz)
{
    // Inclusive bounds: 4900 passes, 4901 and 10699 fail, 10700 passes.
    return (mhz >= 3000 && mhz <= 4900) || (mhz >= 10700 && mhz <= 12750) ||
           (mhz >= 17300 && mhz <= 22000);
}

std::vector<CFinding> ValidateDatabase(const CChannelDatabase& db)
{
    CChecker checker(db);
    checker.Services();
    checker.Transponders();
    checker.Satellites();
    // The findings are returned as a copy; an empty vector means every check passed.
    return checker.findings;
}
