// The texts of the channel list's cells as the list shows them, in UTF-8.
// Plain C++ on the database core, so the row model and its tests need no
// toolkit.
#pragma once

#include <string>

class CChannelDatabase;
class CServiceData;
class CTransponderData;

// The list's eleven columns in their logical order; the list displays the
// number column first unless the user stored another order.
struct ChannelColumn
{
    enum : int
    {
        Name,
        Number,
        ListKind,
        Satellite,
        Frequency,
        Plane,
        SymbolRate,
        ServiceId,
        Scrambled,
        Marked,
        Network,
        Count
    };
};

// The transponder whose fields a service's row shows: null when the
// reference lies outside the table or names an empty slot.
const CTransponderData* ShownTransponder(const CChannelDatabase& db, const CServiceData& service);

// The detail cell of `column` for a row of `service` numbered `number`;
// empty for a column outside the eleven.
std::string ChannelCellText(const CChannelDatabase& db, const CServiceData& service, int column,
                            int number);

// The one cell of an entry in the list presentation: "%4i %s", number and name.
std::string ChannelListCell(const CServiceData& service, int number);
