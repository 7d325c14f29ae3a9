// Where pasted channels go and what they bring along: each entry finds its
// satellite by name and position, finds or creates its transponder, and is
// put into its list before the selected channel. Plain C++ on the database
// core; the paste command runs it as one edit.
#pragma once

#include "database/ServiceData.h"

#include <vector>

class CChannelDatabase;
struct CClipboardEntries;

struct CPasteRequest
{
    // The document window's list kind (1 TV, 0 radio); entries of the other
    // list stop the paste.
    int listKind = kTvList;
    // The service of the first selected row: the pasted services go right
    // before it. None (or one that is no used service of the entries' list)
    // puts them after the last used service of their list.
    const CServiceData* before = nullptr;
    // The paste-favourites option: pasted services leave their favourite
    // lists behind.
    bool clearFavourites = true;
};

struct CPasteOutcome
{
    // The new services, in clipboard order; in the table they stand together
    // in this order.
    std::vector<const CServiceData*> pasted;
    int createdTransponders = 0;
    // An entry of the other list stopped the walk (from the last entry to
    // the first); the entries before it in the clipboard were not reached.
    bool wrongListKind = false;
    int notReached = 0;
    // Entries skipped, by reason.
    int noSatellite = 0;
    int noTransponderSlot = 0;
    int noServiceSlot = 0;
    // Without its satellite or transponder entry, or an empty slot.
    int incomplete = 0;

    int Skipped() const { return noSatellite + noTransponderSlot + noServiceSlot + incomplete; }
};

// Pastes the complete entries into `db` and renumbers the channels. With
// an empty satellite or transponder table nothing is pasted (and every
// service entry counts as incomplete).
CPasteOutcome PasteEntries(CChannelDatabase& db, const CClipboardEntries& entries,
                           const CPasteRequest& request);

// Whether list `listKind` has a slot left for one more service: the table
// has the receiver's size and the list an empty slot.
bool HasFreeServiceSlot(const CChannelDatabase& db, int listKind);
