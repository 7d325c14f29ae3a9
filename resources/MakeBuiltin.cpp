// Turns the text source of the built-in database into its file image:
//   quellorin9750-mkbuiltin SOURCE-FOLDER OUT.cdb
#include "database/ArchiveError.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/SafeFile.h"
#include "resources/BuiltinSource.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // A wrong argument count prints the usage and exits with 2, which differs from the 1 returned
    // on a failed read or write.
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s SOURCE-FOLDER OUT.cdb\n", argv[0]);
        return 2;
    }
    try
    {
        CChannelDatabase db;
        ReadBuiltinSource(argv[1], db);
        WriteFileSafely(argv[2], StoreDatabase(db));
        std::printf("%s: %u bytes packed, %u unpacked, checksum 0x%08X\n", argv[2],
                    db.header.packedLength, db.header.unpackedLength, db.header.checksum);
        return 0;
    }
    catch (const std::exception& e)
    {
        // Any std::exception ends up here, including ReadBuiltinSource's messages with path and
        // line, and the program exits with 1.
        std::fprintf(stderr, "quellorin9750-mkbuiltin: %s\n", e.what());
        return 1;
    }
}
