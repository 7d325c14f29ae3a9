// What an edit changed in a channel database, kept compactly enough that a
// hundred edits of a full database fit in a few megabytes, and applied in
// either direction for undo and redo.
//
// A table's state is the order of its record objects and their stored
// bytes (and a service's list kind). Record objects are never freed while
// their table lives, so a delta names them by their object numbers and
// puts the very same objects back.
#pragma once

#include "database/HeaderData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CChannelDatabase;

// The state of a database just before an edit.
class CDatabaseSnapshot
{
public:
    explicit CDatabaseSnapshot(const CChannelDatabase& db);
    ~CDatabaseSnapshot();
    CDatabaseSnapshot(const CDatabaseSnapshot&) = delete;
    CDatabaseSnapshot& operator=(const CDatabaseSnapshot&) = delete;

    struct Tables;

private:
    friend class CDatabaseDelta;
    std::unique_ptr<Tables> tables;
};

class CDatabaseDelta
{
public:
    // The difference between `before` and the database as it is now.
    CDatabaseDelta(const CDatabaseSnapshot& before, const CChannelDatabase& after);
    ~CDatabaseDelta();
    CDatabaseDelta(const CDatabaseDelta&) = delete;
    CDatabaseDelta& operator=(const CDatabaseDelta&) = delete;

    // True when the edit changed nothing.
    bool IsEmpty() const;
    // Which parts the edit changed: kSatelliteTable | kTransponderTable ...
    enum Part : unsigned
    {
        kSatelliteTable = 1,
        kTransponderTable = 2,
        kNetworkTable = 4,
        kServiceTable = 8,
        kHeaders = 16,
    };
    unsigned ChangedParts() const;
    // Puts the database back into the state before the edit; it must be in
    // the state after it.
    void Undo(CChannelDatabase& db) const;
    // Puts the database into the state after the edit; it must be in the
    // state before it.
    void Redo(CChannelDatabase& db) const;
    // Bytes held.
    size_t MemoryUse() const;

    // One table's changed slots: those from `first` on, up to where both
    // states agree again to the table's end. The orders are object numbers;
    // `changes` holds, per record whose bytes differ, what undo and redo
    // write: the bytes that differ between the two states as an exclusive
    // or (most edits move records and touch a few bytes of each), or the
    // whole image of a record in one state only.
    struct Slice
    {
        uint32_t first = 0;
        std::vector<uint32_t> beforeOrder;
        std::vector<uint32_t> afterOrder;
        std::vector<uint8_t> changes;
    };

private:
    // Satellites, transponders, networks, services.
    std::array<Slice, 4> slices;
    // The header and the table headers with the transponders' reserved
    // block, only when they changed.
    std::vector<uint8_t> headersBefore;
    std::vector<uint8_t> headersAfter;
};
