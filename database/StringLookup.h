// The core asks for a few user-visible texts (the list-kind names) by their
// numeric string id; the application connects this to its language library.
#pragma once

#include <string>

class IStringLookup
{
public:
    virtual ~IStringLookup() = default;
    // UTF-8 text of string id `id`; empty when the id has no text.
    virtual std::string Text(int id) const = 0;
};

// The lookup the core uses. Without one installed, string 104 is "TV" and
// 105 "Radio" and every other id is empty (the command-line tool and the
// core tests run that way).
const IStringLookup& StringLookup();
// Installs `lookup` (not owned; must outlive its use), or the built-in
// English fallback when `lookup` is null.
void SetStringLookup(const IStringLookup* lookup);
