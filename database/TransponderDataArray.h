// The transponder table: 3,000 slots, the 12-byte table header and the
// 13,204-byte reserved block that follows the slots in the file.
#pragma once

#include "database/RecordArray.h"
#include "database/TransponderData.h"

#include <array>
#include <vector>

class CTransponderDataArray : public CRecordArray<CTransponderData>
{
public:
    static constexpr int kSlots = 3000;
    static constexpr size_t kHeaderSize = 12;
    static constexpr size_t kReservedSize = 13204;

    int FindTransponder(int positionTenths, bool westFlag, int frequency, bool vertical,
                        int symbolRate) const;
    // First transponder at this position identity, or 0 when there is none.
    int FirstTransponderOfPosition(int positionTenths, bool westFlag) const;
    CTransponderData* FindFreeTransponder();
    // Fills the first free slot; null when the table has none left.
    CTransponderData* CreateTransponder(int positionTenths, bool westFlag, int frequency,
                                        bool vertical, int symbolRate);
    void MoveTransponderToEnd(const CTransponderData* transponder);
    // Zeroes every transponder whose flag in `referenced` is 0 and moves it
    // behind the others, the last one first, as deleting them one by one
    // from the end would. The caller adjusts the services' references.
    void RemoveUnreferenced(const std::vector<char>& referenced);

    std::array<uint8_t, kHeaderSize> header{};
    std::array<uint8_t, kReservedSize> reserved{};
};
