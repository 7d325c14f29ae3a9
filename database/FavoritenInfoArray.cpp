// The four favourite lists.
#include "database/FavoritenInfoArray.h"

#include <memory>
#include <string>

// Appends kLists lists named by number, "FAV 1" to "FAV 4".
void CFavoritenInfoArray::AddDefaultLists()
{
    for (int n = 1; n <= kLists; ++n)
        Add(std::make_unique<CFavoritenInfo>("FAV " + std::to_string(n)));
}
