// Access to the embedded default database image.
#include "resources/BuiltinDatabase.h"

extern const uint8_t kBuiltinDatabase[];
extern const size_t kBuiltinDatabaseSize;

const uint8_t* BuiltinDatabaseData()
{
    return kBuiltinDatabase;
}

size_t BuiltinDatabaseSize()
{
    return kBuiltinDatabaseSize;
}
