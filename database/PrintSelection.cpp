// Which services a channel printout prints.
#include "database/PrintSelection.h"

#include "database/ChannelDatabase.h"
#include "database/DisplayText.h"
#include "database/Position.h"
#include "database/RecordText.h"

// The first record given wins, in this order: transponder, satellite, network, favourite list.
PrintKind CPrintSelection::Kind() const
{
    if (transponder)
        return PrintKind::Transponder;
    if (satellite)
        return PrintKind::Satellite;
    if (network)
        return PrintKind::Network;
    if (favouriteList)
        return PrintKind::FavouriteList;
    return PrintKind::All;
}

// Each selected record is looked up once here. The satellite's position is copied too, so Prints
// can compare transponder positions without the satellite record. Kind guarantees that the pointer
// of the chosen kind is not null.
CPrintFilter::CPrintFilter(const CChannelDatabase& db, const CPrintSelection& selection)
    : db(db), selection(selection), kind(selection.Kind())
{
    switch (kind)
    {
    case PrintKind::Transponder:
        index = db.transponders.IndexOf(selection.transponder);
        break;
    case PrintKind::Satellite:
        index = db.satellites.IndexOf(selection.satellite);
        tenths = selection.satellite->positionTenths();
        west = selection.satellite->westFlag();
        break;
    case PrintKind::Network:
        index = db.networks.IndexOf(selection.network);
        break;
    case PrintKind::FavouriteList:
        index = db.favouriteLists.IndexOf(selection.favouriteList);
        // Only bits 0-3 of a service's favourites byte are lists.
        if (index >= CFavoritenInfoArray::kLists)
            index = -1;
        break;
    case PrintKind::All:
        break;
    }
}

bool CPrintFilter::Prints(const CServiceData& s) const
{
    // An empty slot is no channel, whatever bits it still carries.
    if (!s.IsUsed() || s.listKind != selection.listKind)
        return false;
    switch (kind)
    {
    case PrintKind::All:
        return true;
    case PrintKind::FavouriteList:
        return index >= 0 && IsInFavourite(s, index);
    case PrintKind::Transponder:
        return index >= 0 && s.TransponderIndex() == index;
    case PrintKind::Satellite:
    {
        // As the channel list shows a satellite: its transponders are those
        // at its position.
        if (index < 0)
            return false;
        // GetAt returns null for an index outside the table. A service whose transponder index
        // points nowhere is therefore not printed.
        const CTransponderData* t = db.transponders.GetAt(s.TransponderIndex());
        return t && SamePosition(t->satPosition(), tenths, west);
    }
    case PrintKind::Network:
        // The service's network reference counts from 1. The network at index 0 matches reference
        // 1, and a reference of 0 matches no network.
        return index >= 0 && s.networkRef() == index + 1;
    }
    return false;
}

// Dereferences the selected record of the filter's kind, which Kind ensures is present.
std::string CPrintFilter::Title(const CPrintTitleWords& words) const
{
    switch (kind)
    {
    case PrintKind::FavouriteList:
        return words.favouriteList + ": " + DisplayText(selection.favouriteList->name);
    case PrintKind::Transponder:
        return words.transponder + ": " + TransponderLabel(*selection.transponder);
    case PrintKind::Satellite:
        return words.satellite + ": " + DisplayText(SatelliteLabel(*selection.satellite));
    case PrintKind::Network:
        return words.provider + ": " + DisplayText(NetworkName(*selection.network));
    case PrintKind::All:
        break;
    }
    return {};
}

// Only the first name byte is tested: a zero there means the name is empty.
bool HasPrintableName(const CServiceData& service)
{
    // The name ends at its first zero byte.
    return service.bytes[CServiceData::kNameOffset] != 0;
}
