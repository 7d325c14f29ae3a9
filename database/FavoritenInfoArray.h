// The four favourite lists, "FAV 1" to "FAV 4".
#pragma once

#include "database/FavoritenInfo.h"
#include "database/RecordArray.h"

class CFavoritenInfoArray : public CRecordArray<CFavoritenInfo>
{
public:
    static constexpr int kLists = 4;
    // Appends "FAV 1" to "FAV 4".
    void AddDefaultLists();
};
