// Transponder lookups and the creation of transponders in free slots.
#include "database/TransponderDataArray.h"

// Linear scan in table order; the first slot matching position identity, frequency, polarisation
// and symbol rate wins. The stored fields are 16-bit, so a frequency or symbol rate outside
// 0..65535 never matches and gives -1.
int CTransponderDataArray::FindTransponder(int positionTenths, bool westFlag, int frequency,
                                           bool vertical, int symbolRate) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        const CTransponderData& t = (*this)[i];
        if (SamePosition(t.satPosition(), positionTenths, westFlag) && t.frequency() == frequency &&
            t.vertical() == vertical && t.symbolRate() == symbolRate)
            return i;
    }
    return -1;
}

// No match gives 0, the same result as a match in the first slot, so a caller testing for >= 0
// always gets a transponder index back.
int CTransponderDataArray::FirstTransponderOfPosition(int positionTenths, bool westFlag) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (SamePosition((*this)[i].satPosition(), positionTenths, westFlag))
            return i;
    }
    return 0;
}

// Walks `order`, so the first free slot in table order is taken.
CTransponderData* CTransponderDataArray::FindFreeTransponder()
{
    for (CTransponderData* t : order)
    {
        if (t->IsFree())
            return t;
    }
    return nullptr;
}

CTransponderData* CTransponderDataArray::CreateTransponder(int positionTenths, bool westFlag,
                                                           int frequency, bool vertical,
                                                           int symbolRate)
{
    CTransponderData* t = FindFreeTransponder();
    if (!t)
        return nullptr;
    // Bit 14 marks a transponder made here; bits 10, 12, 13 and 15 stay.
    const uint16_t word = static_cast<uint16_t>((t->satPosition() & 0xF400) | 0x4000 |
                                                (westFlag ? 0x800 : 0) | (positionTenths & 0x3FF));
    t->setSatPosition(word);
    // Frequency and symbol rate are cut to 16 bits. Bytes 6 and 8-11 and bits 1-7 of byte 7 are
    // left as the free slot held them.
    t->setFrequency(static_cast<uint16_t>(frequency));
    t->setVertical(vertical);
    t->setSymbolRate(static_cast<uint16_t>(symbolRate));
    return t;
}

void CTransponderDataArray::MoveTransponderToEnd(const CTransponderData* transponder)
{
    // The last index of the table; MoveRecord shifts the slots behind the transponder up by one.
    MoveRecord(transponder, GetCount() - 1);
}

void CTransponderDataArray::RemoveUnreferenced(const std::vector<char>& referenced)
{
    std::vector<CTransponderData*> reordered;
    reordered.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i)
    {
        // Slots beyond the end of `referenced` count as unreferenced. Example: four slots A B C D
        // with flags {1,0,1} give A C B D, with B and D zeroed.
        if (i < referenced.size() && referenced[i])
            reordered.push_back(order[i]);
    }
    // The emptied slots go behind, in their old order: a second run over
    // the result then changes nothing, not even which object holds a slot.
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (i >= referenced.size() || !referenced[i])
        {
            order[i]->bytes.fill(0);
            reordered.push_back(order[i]);
        }
    }
    // The same objects stay in the table; only their places and the emptied ones' bytes change.
    order = std::move(reordered);
}
