// The string lookup the core uses for its few user-visible texts.
#include "database/StringLookup.h"

namespace
{
class CEnglishFallback : public IStringLookup
{
public:
    std::string Text(int id) const override
    {
        switch (id)
        {
        case 104:
            return "TV";
        case 105:
            return "Radio";
        default:
            return {};
        }
    }
};

const CEnglishFallback fallback;
const IStringLookup* current = &fallback;
} // namespace

const IStringLookup& StringLookup()
{
    return *current;
}

void SetStringLookup(const IStringLookup* lookup)
{
    current = lookup ? lookup : &fallback;
}
