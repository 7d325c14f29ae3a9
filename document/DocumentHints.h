// Update hints a document passes to all its views: a number and, for some,
// the record they are about.
#pragma once

#include <wx/object.h>

enum DocumentHint : int
{
    kHintInitialUpdate = 0,
    kHintExpandAndResortSatellites = 1504,
    kHintRebuildTreeExpanded = 1505,
    kHintResortSatellites = 1506,       // the satellite order setting changed
    kHintRefillList = 1507,             // television/radio or view mode switched
    kHintHighlightService = 1509,       // the service now current, or none
    kHintTranspondersRemoved = 1510,    // rebuild and expand the satellites
    kHintRemoveUnusedDone = 1511,       // rebuild, select the favourites root
    kHintRebuildTree = 1512,            // the spare option changed
    kHintFavouritesNumbering = 1518,    // the favourites-numbering option changed
};

class CDocHint : public wxObject
{
public:
    explicit CDocHint(int number, void* record = nullptr) : number(number), record(record) {}

    int number;
    void* record;
};

// The hint's number; 0 (the initial update) when there is none.
inline int HintNumber(const wxObject* hint)
{
    const CDocHint* h = dynamic_cast<const CDocHint*>(hint);
    return h ? h->number : kHintInitialUpdate;
}

inline void* HintRecord(const wxObject* hint)
{
    const CDocHint* h = dynamic_cast<const CDocHint*>(hint);
    return h ? h->record : nullptr;
}
