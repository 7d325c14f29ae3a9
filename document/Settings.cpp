// The application's settings as the windows read them.
#include "document/Settings.h"

namespace
{
CAppSettings*& Current()
{
    static CAppSettings* current = nullptr;
    return current;
}
} // namespace

CAppSettings& Settings()
{
    static CAppSettings defaults;
    return Current() ? *Current() : defaults;
}

void UseSettings(CAppSettings* settings)
{
    Current() = settings;
}
