// Writes the channels of a database as a channel list file: CSV (RFC 4180,
// UTF-8 with a byte order mark for spreadsheet programs) or TSV, a header
// row and one row per used channel in list order.
#pragma once

#include <string>
#include <vector>

class CChannelDatabase;
class CServiceData;

enum class ChannelListFormat
{
    csv,
    tsv
};

enum class ExportLists
{
    both,
    tv,
    radio
};

// Every used channel of the chosen lists, TV list first.
std::string ExportChannelList(const CChannelDatabase& db, ExportLists lists,
                              ChannelListFormat format);
// The given channels in this order (a shown list).
std::string ExportChannels(const CChannelDatabase& db,
                           const std::vector<const CServiceData*>& services,
                           ChannelListFormat format);
