// Reads a channel list file (CSV or TSV, as exported or edited in a
// spreadsheet) into rows: columns found by the header, any of them may be
// missing. Every fault throws CChannelListError naming its line.
#pragma once

#include "database/CsvReader.h"
#include "database/ListRow.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ChannelListLimits
{
// No database holds more channels than this, so no list may have more rows.
constexpr size_t kMaxRows = 15000;
// Far above what 15,000 rows take; a larger file is refused unread.
constexpr size_t kMaxFileSize = 16u << 20;
} // namespace ChannelListLimits

std::vector<CListRow> ReadChannelList(const uint8_t* data, size_t size);
