// What the channel list's editing commands do to the tables, on the
// writable database an edit step hands out. Plain C++: the list's windows
// call these inside one step each, and the tests call them directly.
// Services arrive as the const records the list's rows hold; one the
// tables do not hold (any more) is passed over.
#pragma once

#include <cstdint>
#include <vector>

class CChannelDatabase;
class CServiceData;
class CServiceDataArray;

// The favourite lists a service can belong to: bits 0-3 of its favourites
// byte. The receiver keeps bits 4-7 for itself.
inline constexpr uint8_t kFavouriteListBits = 0x0F;

// Empties the services' slots; each empty slot moves to the end of its
// own list, so both lists keep their number of slots. Returns how many
// were deleted.
int DeleteServices(CChannelDatabase& db, const std::vector<const CServiceData*>& services);

// Puts a service into favourite list `list` (0..3) or takes it out.
void SetFavouriteMember(CChannelDatabase& db, const CServiceData* service, int list, bool member);
// Takes the services out of all four favourite lists; bits 4-7 stay.
void RemoveFromAllFavourites(CChannelDatabase& db,
                             const std::vector<const CServiceData*>& services);
// Sets or clears the services' `marked` flag.
void SetMarked(CChannelDatabase& db, const std::vector<const CServiceData*>& services, bool marked);

// Moves the services, in the order given, to the place of the service at
// channel position `position` of list `listKind` (its last one beyond it).
// Those that stood after it end up right before it, those that stood before
// it right after it; both groups keep the order given. Services of the
// other list stay where they are.
void MoveServicesToPosition(CServiceDataArray& services,
                            const std::vector<const CServiceData*>& moved, int listKind,
                            int position);

// After rows were dragged next to the row of `anchor`: `moved` are the
// services of the rows that now stand next to it, walked away from it (the
// row beside it first), `below` when they stand below it. Each is put right
// beside the one walked before it, starting with the anchor, on the same
// side, so the table holds them in the rows' order.
void PlaceBesideAnchor(CServiceDataArray& services, const CServiceData* anchor,
                       const std::vector<const CServiceData*>& moved, bool below);

// A new service in list `listKind`, right after the list's used services,
// with the channel numbers rewritten; null (nothing changed) when the
// service table is not the receiver's 14,999 slots or the list is full. Its transponder is the
// first one of the default satellite, unless `satelliteIndex` names a satellite (its first
// transponder is taken) or `transponderIndex` a transponder. With `before` (of the same list),
// it is then moved to that service's place, right before it.
const CServiceData* AddNewService(CChannelDatabase& db, int listKind, int satelliteIndex,
                                  int transponderIndex, const CServiceData* before);
