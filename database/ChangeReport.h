// What a save changes against the file on disk, in the user's terms:
// channels added, deleted, moved, renamed, with other favourites or other
// fields, and transponders added or removed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class CChannelDatabase;

struct CChannelChange
{
    enum Kind
    {
        added,
        deleted,
        moved,
        renamed,
        favourites,
        changed,
    };
    Kind kind = added;
    int listKind = 1;
    // Channel numbers in the old and the new state (0 when not there).
    int before = 0;
    int after = 0;
    std::string name;
    // The old name, or the old favourite lists, where the kind has them.
    std::string was;
    std::string now;
};

struct CChangeReport
{
    std::vector<CChannelChange> channels;
    std::vector<std::string> transpondersAdded;
    std::vector<std::string> transpondersRemoved;
    // Slots of the other tables whose bytes differ, and the table headers.
    int satellitesChanged = 0;
    int networksChanged = 0;
    bool headersChanged = false;

    int Count(CChannelChange::Kind kind) const;
    // True when the two databases write the same file body.
    bool bodiesEqual = true;
};

CChangeReport CompareDatabases(const CChannelDatabase& before, const CChannelDatabase& after);
// One line: "3 channels added, 1 deleted, 2 moved ..." or "no changes".
std::string ReportSummary(const CChangeReport& report);
// One line per change, then the summary.
void WriteReportText(const CChangeReport& report, std::ostream& out);
// A line of column names, then one row per change.
void WriteReportTsv(const CChangeReport& report, std::ostream& out);
