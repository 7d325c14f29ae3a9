// One of the four favourite lists. Only membership bits are stored in the
// services; the list names exist at run time only.
#pragma once

#include <string>

class CFavoritenInfo
{
public:
    CFavoritenInfo() = default;
    explicit CFavoritenInfo(std::string listName) : name(std::move(listName)) {}
    virtual ~CFavoritenInfo() = default;

    std::string name;
};
