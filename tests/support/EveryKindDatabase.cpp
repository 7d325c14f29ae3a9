// The built-in database with what it lacks: a scrambled radio channel and a
// channel received from a western position.
#include "EveryKindDatabase.h"

#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "resources/BuiltinDatabase.h"

#include <wx/file.h>

#include <stdexcept>

namespace
{
CServiceData& Named(CChannelDatabase& db, const std::string& name)
{
    for (CServiceData* service : db.services)
    {
        if (service->IsUsed() && ServiceName(*service) == name)
            return *service;
    }
    throw std::logic_error("no channel " + name);
}
} // namespace

void WriteEveryKindDatabase(const wxString& path)
{
    CChannelDatabase db;
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
    Named(db, "Deutschlandfunk").setScrambled(true);
    // NSS 9 (177.0 W) holds the first transponders.
    Named(db, "TELE 5").setTransponderIndex(0);
    db.ComputeDerivedValues();
    const std::vector<uint8_t> image = StoreDatabase(db);
    wxFile file(path, wxFile::write);
    if (!file.IsOpened() || file.Write(image.data(), image.size()) != image.size())
        throw std::runtime_error("cannot write the test database");
}
