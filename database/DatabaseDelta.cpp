// Snapshots of a database before an edit and the compact difference an
// edit leaves, for undo and redo.
#include "database/DatabaseDelta.h"

#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"

#include <cstring>
#include <new>
#include <stdexcept>

namespace
{
// What of a record besides its stored bytes belongs to the table's state.
template <class T> struct SlotTraits
{
    // Other tables keep nothing beyond their stored bytes, so their slot is just T::kSize bytes.
    static constexpr size_t kExtra = 0;
    static void Save(const T&, uint8_t*) {}
    static void Load(T&, const uint8_t*) {}
};

template <> struct SlotTraits<CServiceData>
{
    // The list a service belongs to travels with it.
    static constexpr size_t kExtra = 1;
    // Radio is stored as 0 and any other list kind as 1, so Load turns every non-zero byte into
    // the TV list.
    static void Save(const CServiceData& s, uint8_t* out) { out[0] = s.listKind == kRadioList ? 0 : 1; }
    static void Load(CServiceData& s, const uint8_t* in) { s.listKind = in[0] ? kTvList : kRadioList; }
};

template <class T> constexpr size_t kStride = T::kSize + SlotTraits<T>::kExtra;

template <class T> struct TableImage
{
    // These are the record pointers in table order; Diff matches records by these pointers, not by
    // their content.
    std::vector<const T*> order;
    // kStride<T> bytes per slot, in table order.
    std::vector<uint8_t> slots;
};

template <class T> void WriteImageOf(const T& record, uint8_t* out)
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
        WriteImageOf(*record, out);
        out += kStride<T>;
    }
    return image;
}

// Headers and SetHeaders handle the same fields in the same order and sizes. Changing one without
// the other would read the fields at the wrong offsets.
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
    // Each field takes its own size in bytes, so `in` must be as long as what Headers makes.
    auto take = [&p](auto& field) {
        std::memcpy(field.data(), p, field.size());
        p += field.size();
    };
    take(db.satellites.header);
    take(db.transponders.header);
    take(db.transponders.reserved);
    take(db.services.header);
}

// How a record's bytes travel in a slice's changes.
enum ChangeKind : uint8_t
{
    kExclusiveOr = 0, // in both states: the runs of differing bytes, or-ed
    kBeforeImage = 1, // in the state before only: its whole image then
    kAfterImage = 2,  // in the state after only: its whole image then
};

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t bytes[4];
    PutLe32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

// Runs of bytes that differ between two images, as (offset, length, a xor b)
// with runs closer than a few bytes joined; images are shorter than 256.
// Written into a buffer of the largest size first, then added at once.
void PutDifference(std::vector<uint8_t>& changes, const uint8_t* a, const uint8_t* b, size_t size)
{
    // The run count, then at most three bytes per byte of the image.
    uint8_t buffer[1 + 3 * 256];
    uint8_t& runs = buffer[0];
    runs = 0;
    uint8_t* out = buffer + 1;
    size_t i = 0;
    while (i < size)
    {
        if (a[i] == b[i])
        {
            ++i;
            continue;
        }
        // The run grows until four equal bytes in a row or the end of the image. With differences
        // at bytes 0, 2 and 8, bytes 0 to 2 make the run (0, 3) and byte 8 makes the run (8, 1).
        size_t end = i + 1;
        for (size_t gap = 0; end < size && gap < 4; ++end)
            gap = a[end] == b[end] ? gap + 1 : 0;
        // Trailing equal bytes are trimmed off. The offset and length written next each fit in a
        // byte because Diff asserts that the stride is below 256.
        while (end > i && a[end - 1] == b[end - 1])
            --end;
        *out++ = static_cast<uint8_t>(i);
        *out++ = static_cast<uint8_t>(end - i);
        for (size_t k = i; k < end; ++k)
            *out++ = static_cast<uint8_t>(a[k] ^ b[k]);
        ++runs;
        i = end;
    }
    changes.insert(changes.end(), buffer, out);
}

template <class T>
CDatabaseDelta::Slice Diff(const TableImage<T>& before, const CRecordArray<T>& table)
{
    static_assert(kStride<T> < 256, "PutDifference writes offsets and lengths in a byte");
    const TableImage<T> after = ImageOf(table);
    const size_t nb = before.order.size();
    const size_t na = after.order.size();
    // Two slots match only when they hold the same record object with the same bytes.
    auto same = [&](size_t ib, size_t ia) {
        return before.order[ib] == after.order[ia] &&
               std::memcmp(&before.slots[ib * kStride<T>], &after.slots[ia * kStride<T>], kStride<T>) == 0;
    };
    size_t prefix = 0;
    while (prefix < nb && prefix < na && same(prefix, prefix))
        ++prefix;
    size_t suffix = 0;
    // The suffix is bounded by what the prefix left on both sides, so the two never overlap.
    while (suffix < nb - prefix && suffix < na - prefix && same(nb - 1 - suffix, na - 1 - suffix))
        ++suffix;

    CDatabaseDelta::Slice slice;
    // Deleting the record at position 4 of 10, with nothing else changed, gives prefix 4 and
    // suffix 5. The slice then starts at 4, with one record before, none after, and that record's
    // before image in the changes.
    slice.first = static_cast<uint32_t>(prefix);
    const size_t beforeCount = nb - prefix - suffix;
    const size_t afterCount = na - prefix - suffix;
    // An unchanged table leaves both orders empty, which IsEmpty, ChangedParts and the undo and
    // redo steps read as no change.
    if (beforeCount == 0 && afterCount == 0)
        return slice;

    // Where each record of the changed range stands after the edit, and
    // which stood in it before, by object number: a delete of a thousand
    // rows shifts some ten thousand records.
    constexpr size_t kNowhere = SIZE_MAX;
    std::vector<size_t> afterAt(table.ObjectCount(), kNowhere);
    slice.afterOrder.reserve(afterCount);
    for (size_t i = prefix; i < prefix + afterCount; ++i)
    {
        const uint32_t number = table.ObjectNumber(after.order[i]);
        afterAt[number] = i;
        slice.afterOrder.push_back(number);
    }
    slice.beforeOrder.reserve(beforeCount);
    std::vector<bool> inBefore(table.ObjectCount(), false);
    for (size_t i = prefix; i < prefix + beforeCount; ++i)
    {
        const T* record = before.order[i];
        const uint32_t number = table.ObjectNumber(record);
        slice.beforeOrder.push_back(number);
        inBefore[number] = true;
        const uint8_t* then = &before.slots[i * kStride<T>];
        const size_t found = afterAt[number];
        // A record that left the range keeps its whole before image, which Apply writes back on
        // undo.
        if (found == kNowhere)
        {
            PutU32(slice.changes, number);
            slice.changes.push_back(kBeforeImage);
            slice.changes.insert(slice.changes.end(), then, then + kStride<T>);
            continue;
        }
        const uint8_t* now = &after.slots[found * kStride<T>];
        // A record that only moved needs no change entry, because the orders alone put it back.
        if (std::memcmp(then, now, kStride<T>) == 0)
            continue;
        PutU32(slice.changes, number);
        slice.changes.push_back(kExclusiveOr);
        // One exclusive or serves both directions, since applying it again gives back the other
        // state.
        PutDifference(slice.changes, then, now, kStride<T>);
    }
    // Records new to the range keep their whole after image, which Apply writes on redo.
    for (size_t i = prefix; i < prefix + afterCount; ++i)
    {
        const uint32_t number = slice.afterOrder[i - prefix];
        if (inBefore[number])
            continue;
        PutU32(slice.changes, number);
        slice.changes.push_back(kAfterImage);
        const uint8_t* now = &after.slots[i * kStride<T>];
        slice.changes.insert(slice.changes.end(), now, now + kStride<T>);
    }
    // MemoryUse counts capacity, so the excess left by reserve is handed back where the library
    // honours the request.
    slice.beforeOrder.shrink_to_fit();
    slice.afterOrder.shrink_to_fit();
    slice.changes.shrink_to_fit();
    return slice;
}

template <class T> void WriteImage(T& record, const uint8_t* image)
{
    std::memcpy(record.bytes.data(), image, T::kSize);
    SlotTraits<T>::Load(record, image + T::kSize);
}

// Puts the table into the other state of the slice: the records of
// `toOrder` take the place of those of `fromOrder`, and the changes write
// their bytes (an image of the state `imageKind` stands for, or the
// exclusive or).
template <class T>
void Apply(CRecordArray<T>& table, const CDatabaseDelta::Slice& s, const std::vector<uint32_t>& fromOrder,
           const std::vector<uint32_t>& toOrder, ChangeKind imageKind)
{
    std::vector<T*> order = table.Order();
    // The range to be replaced must lie inside the present order.
    if (s.first + fromOrder.size() > order.size())
        throw std::logic_error("an undo step does not fit the tables");
    std::vector<T*> replacement;
    replacement.reserve(toOrder.size());
    // All records of the new range are looked up before any byte is written, so an unknown number
    // here throws while the table is still unchanged.
    for (uint32_t number : toOrder)
    {
        T* record = table.ObjectByNumber(number);
        if (!record)
            throw std::logic_error("an undo step names an unknown record");
        replacement.push_back(record);
    }
    const uint8_t* p = s.changes.data();
    const uint8_t* end = p + s.changes.size();
    uint8_t image[kStride<T>];
    while (p < end)
    {
        // Each change is a 4-byte object number and a kind byte, followed by its payload: either
        // the runs of an exclusive or, or a whole slot image.
        T* record = table.ObjectByNumber(GetLe32(p));
        const uint8_t kind = p[4];
        p += 5;
        if (!record)
            throw std::logic_error("an undo step names an unknown record");
        if (kind == kExclusiveOr)
        {
            // The present bytes are xor-ed with the stored runs and written back, which turns
            // either state into the other.
            WriteImageOf(*record, image);
            for (uint8_t runs = *p++; runs > 0; --runs)
            {
                const uint8_t offset = p[0];
                const uint8_t length = p[1];
                for (uint8_t k = 0; k < length; ++k)
                    image[offset + k] ^= p[2 + k];
                p += 2 + length;
            }
            WriteImage(*record, image);
        }
        else
        {
            // An image of the other state is passed over, but its full stride is still stepped
            // past.
            if (kind == imageKind)
                WriteImage(*record, p);
            p += kStride<T>;
        }
    }
    // The fromOrder.size() entries at `first` give way to the records of toOrder. For example,
    // undoing the delete above puts the one record back at position 4.
    order.erase(order.begin() + s.first, order.begin() + s.first + fromOrder.size());
    order.insert(order.begin() + s.first, replacement.begin(), replacement.end());
    table.SetOrder(std::move(order));
}

template <class T> void UndoSlice(CRecordArray<T>& table, const CDatabaseDelta::Slice& s)
{
    if (!s.beforeOrder.empty() || !s.afterOrder.empty())
        Apply(table, s, s.afterOrder, s.beforeOrder, kBeforeImage);
}

template <class T> void RedoSlice(CRecordArray<T>& table, const CDatabaseDelta::Slice& s)
{
    if (!s.beforeOrder.empty() || !s.afterOrder.empty())
        Apply(table, s, s.beforeOrder, s.afterOrder, kAfterImage);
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

// The images copy every record's bytes and list kind, and the order, of all four tables, plus the
// header bytes.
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
    // Slices 0 to 3 follow the order of the bits in ChangedParts.
    slices[0] = Diff(b.satellites, after.satellites);
    slices[1] = Diff(b.transponders, after.transponders);
    slices[2] = Diff(b.networks, after.networks);
    slices[3] = Diff(b.services, after.services);
    std::vector<uint8_t> headers = Headers(after);
    // Header bytes are kept only when they changed, so an empty headersBefore and headersAfter
    // stand for unchanged headers.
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
        if (!s.beforeOrder.empty() || !s.afterOrder.empty())
            return false;
    }
    return headersBefore.empty();
}

unsigned CDatabaseDelta::ChangedParts() const
{
    unsigned parts = headersBefore.empty() ? 0u : static_cast<unsigned>(kHeaders);
    const unsigned bits[] = {kSatelliteTable, kTransponderTable, kNetworkTable, kServiceTable};
    for (size_t i = 0; i < slices.size(); ++i)
    {
        if (!slices[i].beforeOrder.empty() || !slices[i].afterOrder.empty())
            parts |= bits[i];
    }
    return parts;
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
    // Every heap block also costs the allocator its bookkeeping.
    constexpr size_t kPerBlock = 16;
    size_t bytes = sizeof *this + headersBefore.capacity() + headersAfter.capacity() + 3 * kPerBlock;
    // Each slice counts its three vectors as three heap blocks: capacities 1, 0 and 40 add 4 + 0 +
    // 40 + 48 = 92 bytes.
    for (const Slice& s : slices)
        bytes += (s.beforeOrder.capacity() + s.afterOrder.capacity()) * sizeof(uint32_t) + s.changes.capacity() +
                 3 * kPerBlock;
    return bytes;
}
