// Snapshots of a database before an edit and the compact difference an
// edit leaves, for undo and redo.
#include "database/DatabaseDelta.h"

#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"

#include <zlib.h>

#include <cstring>
#include <new>
#include <stdexcept>

namespace
{
// What of a record besides its stored bytes belongs to the table's state.
template <class T> struct SlotTraits
{
    static constexpr size_t kExtra = 0;
    static void Save(const T&, uint8_t*) {}
    static void Load(T&, const uint8_t*) {}
};

template <> struct SlotTraits<CServiceData>
{
    // The list a service belongs to travels with it.
    static constexpr size_t kExtra = 1;
    static void Save(const CServiceData& s, uint8_t* out) { out[0] = s.listKind == kRadioList ? 0 : 1; }
    static void Load(CServiceData& s, const uint8_t* in) { s.listKind = in[0] ? kTvList : kRadioList; }
};

template <class T> constexpr size_t kStride = T::kSize + SlotTraits<T>::kExtra;

// Slices this large are compressed; smaller ones cost more to pack than they save.
constexpr size_t kPackAbove = 2048;

template <class T> struct TableImage
{
    std::vector<const T*> order;
    // kStride<T> bytes per slot, in table order.
    std::vector<uint8_t> slots;
};

template <class T> void WriteImage(const T& record, uint8_t* out)
{
    std::memcpy(out, record.bytes.data(), T::kSize);
    SlotTraits<T>::Save(record, out + T::kSize);
}

template <class T> TableImage<T> ImageOf(const CRecordArray<T>& table)
{
    TableImage<T> image;
    image.order.assign(table.Order().begin(), table.Order().end());
    image.slots.resize(image.order.size() * kStride<T>);
    uint8_t* out = image.slots.data();
    for (const T* record : image.order)
    {
        WriteImage(*record, out);
        out += kStride<T>;
    }
    return image;
}

std::vector<uint8_t> Headers(const CChannelDatabase& db)
{
    std::vector<uint8_t> out(CHeaderData::kSize);
    db.header.Write(out.data());
    out.insert(out.end(), db.satellites.header.begin(), db.satellites.header.end());
    out.insert(out.end(), db.transponders.header.begin(), db.transponders.header.end());
    out.insert(out.end(), db.transponders.reserved.begin(), db.transponders.reserved.end());
    out.insert(out.end(), db.services.header.begin(), db.services.header.end());
    return out;
}

void SetHeaders(CChannelDatabase& db, const std::vector<uint8_t>& in)
{
    const uint8_t* p = in.data();
    db.header.Read(p);
    p += CHeaderData::kSize;
    auto take = [&p](auto& field) {
        std::memcpy(field.data(), p, field.size());
        p += field.size();
    };
    take(db.satellites.header);
    take(db.transponders.header);
    take(db.transponders.reserved);
    take(db.services.header);
}

std::vector<uint8_t> Pack(const std::vector<uint8_t>& plain)
{
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::vector<uint8_t> packed(size);
    if (compress2(packed.data(), &size, plain.data(), static_cast<uLong>(plain.size()), 1) != Z_OK)
        throw std::bad_alloc();
    packed.resize(size);
    packed.shrink_to_fit();
    return packed;
}

std::vector<uint8_t> Unpack(const std::vector<uint8_t>& packed, size_t plainSize)
{
    std::vector<uint8_t> plain(plainSize);
    uLongf size = static_cast<uLongf>(plainSize);
    if (plainSize > 0 &&
        (uncompress(plain.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || size != plainSize))
        throw std::logic_error("an undo step is damaged");
    return plain;
}

// The slots [first, first + count) of a table as a delta keeps them: the
// object number, then the image.
template <class T>
std::vector<uint8_t> SliceOf(const CRecordArray<T>& table, const std::vector<const T*>& order,
                             const uint8_t* images, size_t first, size_t count)
{
    std::vector<uint8_t> out((4 + kStride<T>) * count);
    uint8_t* p = out.data();
    for (size_t i = first; i < first + count; ++i)
    {
        PutLe32(p, table.ObjectNumber(order[i]));
        std::memcpy(p + 4, images + i * kStride<T>, kStride<T>);
        p += 4 + kStride<T>;
    }
    return out;
}

template <class T>
CDatabaseDelta::Slice Diff(const TableImage<T>& before, const CRecordArray<T>& table)
{
    const TableImage<T> after = ImageOf(table);
    const size_t nb = before.order.size();
    const size_t na = after.order.size();
    auto same = [&](size_t ib, size_t ia) {
        return before.order[ib] == after.order[ia] &&
               std::memcmp(&before.slots[ib * kStride<T>], &after.slots[ia * kStride<T>], kStride<T>) == 0;
    };
    size_t prefix = 0;
    while (prefix < nb && prefix < na && same(prefix, prefix))
        ++prefix;
    size_t suffix = 0;
    while (suffix < nb - prefix && suffix < na - prefix && same(nb - 1 - suffix, na - 1 - suffix))
        ++suffix;

    CDatabaseDelta::Slice slice;
    slice.first = static_cast<uint32_t>(prefix);
    slice.beforeCount = static_cast<uint32_t>(nb - prefix - suffix);
    slice.afterCount = static_cast<uint32_t>(na - prefix - suffix);
    if (slice.beforeCount == 0 && slice.afterCount == 0)
        return slice;
    slice.beforeSlots = SliceOf(table, before.order, before.slots.data(), prefix, slice.beforeCount);
    slice.afterSlots = SliceOf(table, after.order, after.slots.data(), prefix, slice.afterCount);
    slice.beforeSize = slice.beforeSlots.size();
    slice.afterSize = slice.afterSlots.size();
    if (slice.beforeSize + slice.afterSize > kPackAbove)
    {
        slice.beforeSlots = Pack(slice.beforeSlots);
        slice.afterSlots = Pack(slice.afterSlots);
        slice.packed = true;
    }
    return slice;
}

// Replaces the slots [first, first + count of the other side) by `slots`.
template <class T>
void Apply(CRecordArray<T>& table, uint32_t first, uint32_t replacedCount, const std::vector<uint8_t>& stored,
           size_t plainSize, bool packed, uint32_t newCount)
{
    const std::vector<uint8_t> slots = packed ? Unpack(stored, plainSize) : stored;
    std::vector<T*> order = table.Order();
    if (first + replacedCount > order.size() || slots.size() != newCount * (4 + kStride<T>))
        throw std::logic_error("an undo step does not fit the tables");
    std::vector<T*> replacement;
    replacement.reserve(newCount);
    const uint8_t* p = slots.data();
    for (uint32_t i = 0; i < newCount; ++i)
    {
        T* record = table.ObjectByNumber(GetLe32(p));
        if (!record)
            throw std::logic_error("an undo step names an unknown record");
        std::memcpy(record->bytes.data(), p + 4, T::kSize);
        SlotTraits<T>::Load(*record, p + 4 + T::kSize);
        replacement.push_back(record);
        p += 4 + kStride<T>;
    }
    order.erase(order.begin() + first, order.begin() + first + replacedCount);
    order.insert(order.begin() + first, replacement.begin(), replacement.end());
    table.SetOrder(std::move(order));
}

template <class T> void UndoSlice(CRecordArray<T>& table, const CDatabaseDelta::Slice& s)
{
    if (s.beforeCount || s.afterCount)
        Apply(table, s.first, s.afterCount, s.beforeSlots, s.beforeSize, s.packed, s.beforeCount);
}

template <class T> void RedoSlice(CRecordArray<T>& table, const CDatabaseDelta::Slice& s)
{
    if (s.beforeCount || s.afterCount)
        Apply(table, s.first, s.beforeCount, s.afterSlots, s.afterSize, s.packed, s.afterCount);
}
} // namespace

struct CDatabaseSnapshot::Tables
{
    TableImage<CSatelliteData> satellites;
    TableImage<CTransponderData> transponders;
    TableImage<CNetworkData> networks;
    TableImage<CServiceData> services;
    std::vector<uint8_t> headers;
};

CDatabaseSnapshot::CDatabaseSnapshot(const CChannelDatabase& db) : tables(std::make_unique<Tables>())
{
    tables->satellites = ImageOf(db.satellites);
    tables->transponders = ImageOf(db.transponders);
    tables->networks = ImageOf(db.networks);
    tables->services = ImageOf(db.services);
    tables->headers = Headers(db);
}

CDatabaseSnapshot::~CDatabaseSnapshot() = default;

CDatabaseDelta::CDatabaseDelta(const CDatabaseSnapshot& before, const CChannelDatabase& after)
{
    const CDatabaseSnapshot::Tables& b = *before.tables;
    slices[0] = Diff(b.satellites, after.satellites);
    slices[1] = Diff(b.transponders, after.transponders);
    slices[2] = Diff(b.networks, after.networks);
    slices[3] = Diff(b.services, after.services);
    std::vector<uint8_t> headers = Headers(after);
    if (headers != b.headers)
    {
        headersBefore = b.headers;
        headersAfter = std::move(headers);
    }
}

CDatabaseDelta::~CDatabaseDelta() = default;

bool CDatabaseDelta::IsEmpty() const
{
    for (const Slice& s : slices)
    {
        if (s.beforeCount || s.afterCount)
            return false;
    }
    return headersBefore.empty();
}

void CDatabaseDelta::Undo(CChannelDatabase& db) const
{
    UndoSlice(db.satellites, slices[0]);
    UndoSlice(db.transponders, slices[1]);
    UndoSlice(db.networks, slices[2]);
    UndoSlice(db.services, slices[3]);
    if (!headersBefore.empty())
        SetHeaders(db, headersBefore);
}

void CDatabaseDelta::Redo(CChannelDatabase& db) const
{
    RedoSlice(db.satellites, slices[0]);
    RedoSlice(db.transponders, slices[1]);
    RedoSlice(db.networks, slices[2]);
    RedoSlice(db.services, slices[3]);
    if (!headersAfter.empty())
        SetHeaders(db, headersAfter);
}

size_t CDatabaseDelta::MemoryUse() const
{
    size_t bytes = sizeof *this + headersBefore.capacity() + headersAfter.capacity();
    for (const Slice& s : slices)
        bytes += s.beforeSlots.capacity() + s.afterSlots.capacity();
    return bytes;
}
