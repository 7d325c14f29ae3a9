// What taking over a channel list would change in a database: the new
// order of each list, renamed channels, changed favourite lists, the rows
// that matched no channel and the channels the list does not mention.
// Made by PlanChannelList; shown as a preview, then applied in one go.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class CChannelDatabase;
class CServiceData;

class CChannelPlan
{
  public:
    struct Rename
    {
        const CServiceData* service;
        std::string origin;
        // Raw name bytes.
        std::string before;
        std::string after;
    };
    struct FavouriteChange
    {
        const CServiceData* service;
        std::string origin;
        // Bits 0-3: membership of FAV 1 to FAV 4.
        uint8_t before;
        uint8_t after;
    };
    struct Unmatched
    {
        std::string origin;
        std::string name;
        int sid = 0;
    };
    // How rows found their channel.
    enum MatchKind
    {
        kByIds,
        kByTransponderAndSid,
        kByName,
    };

    // Per list (index: list kind): the used channels in their new order,
    // the matched ones first, and whether that differs from the present one.
    std::array<std::vector<const CServiceData*>, 2> order;
    std::array<bool, 2> orderChanged{};
    // Channels whose place among the used channels of their list changes.
    std::array<int, 2> moved{};
    // Used channels no row matched; they follow the matched ones.
    std::array<std::vector<const CServiceData*>, 2> unmentioned;
    std::vector<Rename> renames;
    std::vector<FavouriteChange> favouriteChanges;
    std::vector<Unmatched> unmatched;
    std::array<int, 3> matchedBy{};
    int rows = 0;

    int Matched() const { return matchedBy[0] + matchedBy[1] + matchedBy[2]; }
    // True when applying it changes nothing.
    bool IsEmpty() const;
    // The summary the command-line tool prints: counts, then each change.
    void WriteSummary(const CChannelDatabase& db, std::ostream& out) const;
};

// Applies the plan to the database it was made for: the service table is
// put in the new order (the same record objects, every byte kept), the
// channel numbers rewritten, then names and favourites set.
void ApplyChannelPlan(CChannelDatabase& db, const CChannelPlan& plan);
