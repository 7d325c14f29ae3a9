// Finds channels that stand twice and removes all but one of each.
#include "database/Duplicates.h"

#include "database/ChannelDatabase.h"
#include "database/ChannelMatch.h"
#include "database/ListText.h"

#include <numeric>
#include <string>
#include <unordered_map>

namespace
{
// Union-find over table indices.
class CGroups
{
  public:
    // Finds duplicate channels and deletes them. Each used service with a transponder key is
    // entered under two keys: SID, list and transponder, and name bytes, list and satellite. A
    // second service under a key already taken is joined, in a union-find over table indices, with
    // the first one under that key, and both are flagged. A second pass gathers the flagged
    // services by root into groups in table order and picks the member to keep. RemoveDuplicates
    // then deletes every member except the kept one.
    explicit CGroups(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    size_t Root(size_t i)
    {
        // Path halving: each step points i at its grandparent, so later lookups on the same chain
        // are shorter.
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    }
    // Joins the groups; the root stays the lower index, the first in the table.
    void Join(size_t a, size_t b)
    {
        a = Root(a);
        b = Root(b);
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    }

  private:
    std::vector<size_t> parent;
};
} // namespace

std::vector<CDuplicateGroup> FindDuplicates(const CChannelDatabase& db)
{
    const size_t count = static_cast<size_t>(db.services.GetCount());
    CGroups groups(count);
    std::vector<char> bySid(count, 0);
    std::vector<char> byName(count, 0);
    // Each key maps to the first table index that claimed it; a later emplace fails and returns
    // that holder.
    std::unordered_map<uint64_t, size_t> firstBySid;
    std::unordered_map<std::string, size_t> firstByName;
    firstBySid.reserve(count);
    firstByName.reserve(count);
    std::string nameKey;
    for (size_t i = 0; i < count; ++i)
    {
        const CServiceData& s = db.services[static_cast<int>(i)];
        uint64_t tp = 0;
        // Services that are unused or have no transponder key take part in neither comparison.
        if (!s.IsUsed() || !ServiceTransponderKey(db, s, tp))
            continue;
        // Bit 63 keeps TV and radio apart, so the same SID on the same transponder in both lists
        // is not a duplicate.
        const uint64_t list = s.listKind == kTvList ? 1ull << 63 : 0;
        const auto sid =
            firstBySid.emplace(list | (static_cast<uint64_t>(s.serviceId()) << 44) | tp, i);
        // The first holder is flagged too, because it was not flagged when it went in alone.
        if (!sid.second)
        {
            groups.Join(sid.first->second, i);
            bySid[sid.first->second] = bySid[i] = 1;
        }
        nameKey = ServiceNameBytes(s);
        // An empty name never matches by name, though the service can still match by SID.
        if (nameKey.empty())
            continue;
        // The satellite is the position identity of the transponder (bits 33 up).
        const uint64_t satellite = tp >> 33;
        // The list byte and the two low bytes of the satellite follow the name, so equal names on
        // different satellites or lists get different keys.
        nameKey += static_cast<char>(list ? 1 : 0);
        nameKey += static_cast<char>(satellite & 0xFF);
        nameKey += static_cast<char>(satellite >> 8);
        const auto name = firstByName.emplace(nameKey, i);
        if (!name.second)
        {
            groups.Join(name.first->second, i);
            byName[name.first->second] = byName[i] = 1;
        }
    }

    std::vector<CDuplicateGroup> result;
    std::unordered_map<size_t, size_t> groupOfRoot;
    for (size_t i = 0; i < count; ++i)
    {
        // Only flagged services enter groups; both services of every join are flagged, so none is
        // left out.
        if (!bySid[i] && !byName[i])
            continue;
        const size_t root = groups.Root(i);
        auto found = groupOfRoot.find(root);
        if (found == groupOfRoot.end())
        {
            found = groupOfRoot.emplace(root, result.size()).first;
            result.emplace_back();
        }
        CDuplicateGroup& g = result[found->second];
        const CServiceData& s = db.services[static_cast<int>(i)];
        // The first member with any of the four favourite bits is kept. For members A (none), B
        // (set) and C (set), kept is 0 after A, becomes 1 at B, and stays 1 at C.
        if ((s.favourites() & 0x0F) != 0 &&
            (g.members.empty() || (g.members[g.kept]->favourites() & 0x0F) == 0))
            g.kept = g.members.size();
        g.members.push_back(&s);
        g.sameSid = g.sameSid || bySid[i];
        g.sameName = g.sameName || byName[i];
    }
    return result;
}

int RemoveDuplicates(CChannelDatabase& db, const std::vector<CDuplicateGroup>& groups)
{
    std::vector<const CServiceData*> others;
    for (const CDuplicateGroup& g : groups)
    {
        for (size_t m = 0; m < g.members.size(); ++m)
        {
            if (m != g.kept)
                others.push_back(g.members[m]);
        }
    }
    // Renumbering runs only when at least one service was deleted.
    const int removed = db.services.DeleteServices(others);
    if (removed > 0)
        db.services.RenumberServices();
    return removed;
}
