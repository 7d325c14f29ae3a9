// Reads the reviewable text source of the built-in database (builtin/*.tsv).
#include "resources/BuiltinSource.h"

#include "database/ChannelDatabase.h"
#include "database/RecordText.h"
#include "database/Utf8.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace
{
using Fields = std::vector<std::string>;

// Reads one source file row by row and counts lines, so every error it throws names the path and
// the line. A throw from Fail, Number or Slot stops the read and leaves the database partly
// filled.
class CSourceFile
{
public:
    explicit CSourceFile(const std::string& path) : path(path), in(path)
    {
        // A file that cannot be opened throws before any row is read, so the message has no line
        // number.
        if (!in)
            throw std::runtime_error(path + ": cannot open");
    }

    // Calls `row` with the tab-separated fields of every line that is not
    // blank or a comment.
    void ForEachRow(size_t fieldCount, const std::function<void(const Fields&)>& row)
    {
        std::string text;
        while (std::getline(in, text))
        {
            // The count goes up before blank and comment lines are skipped, so Fail reports the
            // real line in the file.
            ++line;
            // Drops the carriage return of a Windows line ending; otherwise it would stay on the
            // last field.
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            if (text.empty() || text[0] == '#')
                continue;
            Fields fields;
            std::stringstream split(text);
            std::string field;
            // No field follows a trailing tab, so "a\tb\t" gives 2 fields rather than 3. Empty
            // fields between two tabs are kept.
            while (std::getline(split, field, '\t'))
                fields.push_back(field);
            // A row with the wrong field count ends the whole read; it is not skipped.
            if (fields.size() != fieldCount)
                Fail("expected " + std::to_string(fieldCount) + " fields, found " +
                     std::to_string(fields.size()));
            row(fields);
        }
    }

    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw std::runtime_error(path + ":" + std::to_string(line) + ": " + reason);
    }

    long Number(const std::string& text, long min, long max) const
    {
        char* end = nullptr;
        // Base 0 takes decimal, 0x-prefixed hex and 0-prefixed octal, so "010" reads as 8. Empty
        // text is rejected on its own, because strtol returns 0 for it. A non-zero *end rejects
        // trailing text such as "12a".
        const long value = std::strtol(text.c_str(), &end, 0);
        if (text.empty() || *end != '\0' || value < min || value > max)
            Fail("'" + text + "' is not a number from " + std::to_string(min) + " to " +
                 std::to_string(max));
        return value;
    }

    int Slot(const std::string& text, int slots, std::vector<char>& seen) const
    {
        // Accepts 0 to slots - 1, for example 0 to 254 for 255 slots. `seen` needs `slots` entries
        // and stays the same over one file's rows, so a second row with the same slot fails.
        const int slot = static_cast<int>(Number(text, 0, slots - 1));
        if (seen[static_cast<size_t>(slot)])
            Fail("slot " + text + " appears twice");
        seen[static_cast<size_t>(slot)] = 1;
        return slot;
    }

private:
    std::string path;
    std::ifstream in;
    int line = 0;
};

void CheckName(const CSourceFile& file, const std::string& name, size_t maxChars, size_t maxBytes)
{
    // The lossy decode replaces any invalid byte sequence, so any difference from the raw text
    // means the name is not valid UTF-8.
    const std::string clean =
        DecodeUtf8Lossy(reinterpret_cast<const uint8_t*>(name.data()), name.size());
    if (clean != name)
        file.Fail("the name is not valid UTF-8");
    // Both a character limit and a byte limit apply. A satellite name may hold up to 33 characters
    // and at most kNameSize - 1 bytes.
    if (name.empty() || Utf8Length(name) > maxChars || name.size() > maxBytes)
        file.Fail("the name '" + name + "' does not fit its field");
}
} // namespace

void ReadBuiltinSource(const std::string& folder, CChannelDatabase& db)
{
    // The slots must exist before records are written into them. Transponders are read before
    // services because each service checks that its transponder slot is used.
    db.CreateEmptyLayout();
    // The receiver's satellite table header: two zero bytes and a date.
    std::memcpy(&db.satellites.header[2], "20100228", 8);
    db.header.formatWord = CHeaderData::kDefaultFormatWord;

    CSourceFile satellites(folder + "/satellites.tsv");
    std::vector<char> seen(CSatelliteDataArray::kSlots, 0);
    satellites.ForEachRow(3, [&](const Fields& f) {
        CSatelliteData& s = db.satellites[satellites.Slot(f[0], CSatelliteDataArray::kSlots, seen)];
        s.setPosition(static_cast<uint16_t>(satellites.Number(f[1], 1, 0xFFFF)));
        // A position of 0 leaves the slot unused by IsUsed's test, so a satellite there could not
        // be told apart from an empty slot.
        if (!s.IsUsed())
            satellites.Fail("a satellite at 0.0 degrees would be an empty slot");
        CheckName(satellites, f[2], 33, CSatelliteData::kNameSize - 1);
        SetSatelliteName(s, f[2]);
    });

    CSourceFile transponders(folder + "/transponders.tsv");
    seen.assign(CTransponderDataArray::kSlots, 0);
    transponders.ForEachRow(7, [&](const Fields& f) {
        CTransponderData& t =
            db.transponders[transponders.Slot(f[0], CTransponderDataArray::kSlots, seen)];
        t.setSatPosition(static_cast<uint16_t>(transponders.Number(f[1], 1, 0xFFFF)));
        t.setFrequency(static_cast<uint16_t>(transponders.Number(f[2], 1, 0xFFFF)));
        // Only the exact texts "H" and "V" pass; lower case and surrounding spaces fail.
        if (f[3] != "H" && f[3] != "V")
            transponders.Fail("the plane must be H or V");
        t.setVertical(f[3] == "V");
        t.setSymbolRate(static_cast<uint16_t>(transponders.Number(f[4], 1, 0xFFFF)));
        t.setOriginNetworkId(static_cast<uint16_t>(transponders.Number(f[5], 0, 0xFFFF)));
        t.setTransportStreamId(static_cast<uint16_t>(transponders.Number(f[6], 0, 0xFFFF)));
        if (!t.IsUsed())
            transponders.Fail("a transponder at 0.0 degrees would be an empty slot");
    });

    CSourceFile networks(folder + "/networks.tsv");
    seen.assign(CNetworkDataArray::kSlots, 0);
    networks.ForEachRow(2, [&](const Fields& f) {
        CNetworkData& n = db.networks[networks.Slot(f[0], CNetworkDataArray::kSlots, seen)];
        std::string stored;
        // Network names are stored as Windows-1252 bytes. The length is checked on those stored
        // bytes and must stay below kSize.
        if (!EncodeCp1252(f[1], stored))
            networks.Fail("the name '" + f[1] + "' has characters outside Windows-1252");
        if (stored.empty() || stored.size() >= CNetworkData::kSize)
            networks.Fail("the name '" + f[1] + "' does not fit its field");
        // Only the name's own bytes are copied. The rest of the field keeps whatever the empty
        // layout left there.
        std::memcpy(n.bytes.data(), stored.data(), stored.size());
    });

    CSourceFile services(folder + "/services.tsv");
    std::vector<char> seenTv(CServiceDataArray::kTvSlots, 0);
    std::vector<char> seenRadio(CServiceDataArray::kRadioSlots, 0);
    services.ForEachRow(9, [&](const Fields& f) {
        const bool tv = f[0] == "TV";
        if (!tv && f[0] != "Radio")
            services.Fail("the list must be TV or Radio");
        // Radio slots come after the TV slots in the one services table, so radio slot 3 becomes
        // index kTvSlots + 3. TV and radio have separate `seen` vectors, so a number may appear
        // once in each list.
        const int slot = tv ? services.Slot(f[1], CServiceDataArray::kTvSlots, seenTv)
                            : CServiceDataArray::kTvSlots +
                                  services.Slot(f[1], CServiceDataArray::kRadioSlots, seenRadio);
        CServiceData& s = db.services[slot];
        s.setServiceId(static_cast<uint16_t>(services.Number(f[2], 1, 0xFFFF)));
        // The source gives a 0-based transponder slot, but the stored reference is 1-based with
        // the list's top bits set: slot 0 becomes 0x4001 for TV and 0x8001 for radio.
        const int transponder =
            static_cast<int>(services.Number(f[3], 0, CTransponderDataArray::kSlots - 1));
        if (!db.transponders[transponder].IsUsed())
            services.Fail("transponder " + f[3] + " is an empty slot");
        // The receiver keeps 0x4 in the top bits for TV and 0x8 for radio.
        s.setTransponderRef(static_cast<uint16_t>((tv ? 0x4000 : 0x8000) | (transponder + 1)));
        const long network = services.Number(f[4], 0, CNetworkDataArray::kSlots);
        s.setNetworkRef(static_cast<uint8_t>(network));
        s.setScrambled(services.Number(f[5], 0, 1) != 0);
        s.setMarked(services.Number(f[6], 0, 1) != 0);
        // The favourites field accepts 0 to 15.
        s.setFavourites(static_cast<uint8_t>(services.Number(f[7], 0, 15)));
        CheckName(services, f[8], 59, CServiceData::kNameSize - 1);
        SetServiceName(s, f[8]);
    });

    // Runs only after every table is filled, because activity is computed from the transponders
    // and services. The satellites are indexed after that.
    db.satellites.ComputeSatelliteActivity(db.transponders, db.services);
    db.satellites.IndexSatellites();
}
