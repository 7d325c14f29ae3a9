// The info command: a database's header values and record counts as
// "key: value" lines.
#pragma once

#include <ostream>

class CChannelDatabase;

void WriteDatabaseInfo(const CChannelDatabase& db, std::ostream& out);
