// Update hints a document passes to all its views: a number and, for some,
// the record they are about.
#pragma once

#include <wx/object.h>

class CFavoritenInfo;
class CSatelliteData;
class CServiceData;
class CTransponderData;

enum DocumentHint : int
{
    kHintInitialUpdate = 0,
    kHintExpandAndResortSatellites = 1504,
    kHintRebuildTreeExpanded = 1505,
    kHintResortSatellites = 1506,    // the satellite order setting changed
    kHintRefillList = 1507,          // television/radio or view mode switched
    kHintHighlightService = 1509,    // the service now current, or none
    kHintTranspondersRemoved = 1510, // rebuild and expand the satellites
    kHintRemoveUnusedDone = 1511,    // rebuild, select the favourites root
    kHintRebuildTree = 1512,         // the spare option changed
    kHintFavouritesNumbering = 1518, // the favourites-numbering option changed
    // The tables were put back into another state as a whole (undo, redo, a
    // reload): every view rebuilds what it shows, keeping its place.
    kHintTablesReplaced = 1530,
    // An edit step changed the tables; sent to every view after the step's
    // own hints. What is derived from the whole tables (the search's
    // results) is worked out again.
    kHintTablesEdited = 1531,
    // The document's current records (Current()) changed.
    kHintCurrentRecords = 1532,
    // A property pane changed the hint's record: the list rewrites the
    // service's row, the tree re-labels and re-sorts the transponder's or
    // the satellite's node.
    kHintRecordEdited = 1533,
};

class CDocHint : public wxObject
{
public:
    explicit CDocHint(int number) : number(number) {}
    CDocHint(int number, const CServiceData* record) : number(number), service(record) {}
    CDocHint(int number, const CTransponderData* record) : number(number), transponder(record) {}
    CDocHint(int number, const CSatelliteData* record) : number(number), satellite(record) {}
    CDocHint(int number, const CFavoritenInfo* record) : number(number), favourites(record) {}

    int number;
    // For kHintTablesReplaced: which tables changed (CDatabaseDelta's parts
    // and CEditCommand::kSatelliteActivity); all of them after a reload.
    unsigned tables = ~0u;
    // The record the hint is about, of whichever kind it is; the others are null.
    const CServiceData* service = nullptr;
    const CTransponderData* transponder = nullptr;
    const CSatelliteData* satellite = nullptr;
    const CFavoritenInfo* favourites = nullptr;
};

// The hint's number; 0 (the initial update) when there is none.
inline int HintNumber(const wxObject* hint)
{
    const CDocHint* h = dynamic_cast<const CDocHint*>(hint);
    return h ? h->number : kHintInitialUpdate;
}

// The hint itself, or null for the initial update.
inline const CDocHint* DocHint(const wxObject* hint)
{
    return dynamic_cast<const CDocHint*>(hint);
}
