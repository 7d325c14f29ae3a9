// An ordered, index-addressed table that owns its records.
//
// A record object a table has held lives as long as the table: removing a
// record only takes it out of the order. Windows may hold a record while
// the tables change under them (a delete, an undo, a reload) without ever
// holding a freed object, and undo can put the very same objects back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T> class CRecordArray
{
public:
    // Iterates the records in table order as `T*`, or as `const T*` over a
    // const table.
    template <class P> class Iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = P;
        using difference_type = std::ptrdiff_t;
        using pointer = const P*;
        using reference = P;

        explicit Iterator(typename std::vector<T*>::const_iterator at) : at(at) {}
        P operator*() const { return *at; }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        Iterator& operator--()
        {
            --at;
            return *this;
        }
        Iterator& operator+=(difference_type n)
        {
            at += n;
            return *this;
        }
        Iterator operator+(difference_type n) const { return Iterator(at + n); }
        difference_type operator-(const Iterator& other) const { return at - other.at; }
        bool operator==(const Iterator& other) const { return at == other.at; }
        bool operator!=(const Iterator& other) const { return at != other.at; }

    private:
        typename std::vector<T*>::const_iterator at;
    };

    CRecordArray() = default;
    CRecordArray(const CRecordArray&) = delete;
    CRecordArray& operator=(const CRecordArray&) = delete;
    virtual ~CRecordArray() = default;

    int GetCount() const { return static_cast<int>(order.size()); }
    bool IsEmpty() const { return order.empty(); }
    // The record at `index`, or null outside the table.
    const T* GetAt(int index) const { return InRange(index) ? order[static_cast<size_t>(index)] : nullptr; }
    T* GetAt(int index) { return InRange(index) ? order[static_cast<size_t>(index)] : nullptr; }
    const T& operator[](int index) const { return *order[static_cast<size_t>(index)]; }
    T& operator[](int index) { return *order[static_cast<size_t>(index)]; }

    Iterator<const T*> begin() const { return Iterator<const T*>(order.cbegin()); }
    Iterator<const T*> end() const { return Iterator<const T*>(order.cend()); }
    Iterator<T*> begin() { return Iterator<T*>(order.cbegin()); }
    Iterator<T*> end() { return Iterator<T*>(order.cend()); }

    // Appends a new record object.
    T* Add(std::unique_ptr<T> record)
    {
        T* added = Own(std::move(record));
        order.push_back(added);
        return added;
    }
    // Appends `count` new records made together in a few allocations,
    // record i as `make(i)` gives it. What a load does: blocks of records
    // instead of an allocation and a map entry per slot.
    template <class Make> void AddBlock(size_t count, Make make)
    {
        order.reserve(order.size() + count);
        objects.reserve(objects.size() + count);
        for (size_t done = 0; done < count;)
        {
            // Blocks small enough for the heap's free lists: a large one
            // would be mapped afresh from the system, page by page, on
            // every load.
            const size_t n = std::min(count - done, kBlockRecords);
            blocks.push_back(std::make_unique<CBlock>(n, static_cast<uint32_t>(objects.size())));
            CBlock& block = *blocks.back();
            byAddress.insert(std::upper_bound(byAddress.begin(), byAddress.end(), block.records,
                                              BlockBefore),
                             &block);
            for (size_t i = 0; i < n; ++i)
            {
                T* made = new (block.records + i) T(make(done + i));
                ++block.count;
                order.push_back(made);
                objects.push_back(made);
            }
            done += n;
        }
    }
    void Reserve(size_t count)
    {
        order.reserve(count);
        objects.reserve(objects.size() + count);
    }

    // Empties the table. The record objects live on with the table.
    void RemoveAllRecords() { order.clear(); }

    // Closes the slot at `index`; its record object lives on.
    void RemoveAt(int index)
    {
        if (InRange(index))
            order.erase(order.begin() + index);
    }

    // Index of the record's first occurrence, or -1.
    int IndexOf(const T* record) const
    {
        const auto found = std::find(order.begin(), order.end(), record);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    }
    bool Contains(const T* record) const { return IndexOf(record) >= 0; }

    // Takes the record out of its place and inserts it at `target` (clamped
    // so that no gap arises). Returns the old index, -1 when not in the table.
    int MoveRecord(const T* record, int target)
    {
        const int old = IndexOf(record);
        if (old >= 0)
            MoveAt(old, target);
        return old;
    }
    // The same for the record at index `old`, whose place the caller knows
    // (no search). Returns the index it went to.
    int MoveAt(int old, int target)
    {
        if (!InRange(old))
            return -1;
        target = std::clamp(target, 0, GetCount() - 1);
        // Shift the records between the two places by one instead of an
        // erase and an insert over the whole rest of the table.
        if (target > old)
            std::rotate(order.begin() + old, order.begin() + old + 1, order.begin() + target + 1);
        else if (target < old)
            std::rotate(order.begin() + target, order.begin() + old, order.begin() + old + 1);
        return target;
    }

    // Moves p to the index a had: after a when p stood before it, before a
    // when p stood after it. Used for drag-and-drop reordering.
    void MoveRecordToPlaceOf(const T* p, const T* a)
    {
        const int target = IndexOf(a);
        if (target < 0)
            return;
        MoveRecord(p, target);
    }

    // Every record object this table owns, in the table or not, by a number
    // that stays the same for the table's life. Undo keeps its orders in
    // these numbers. A const table hands out const records only: windows
    // see the tables through the document's const database, and only the
    // change the document's edit path runs gets a writable one.
    // Throws std::out_of_range for a record the table does not own.
    uint32_t ObjectNumber(const T* record) const
    {
        const uint32_t number = FindNumber(record);
        if (number == kNotOwned)
            throw std::out_of_range("not a record of this table");
        return number;
    }
    // How many record objects the table owns: the object numbers run below.
    size_t ObjectCount() const { return objects.size(); }
    const T* ObjectByNumber(uint32_t number) const
    {
        return number < objects.size() ? objects[number] : nullptr;
    }
    T* ObjectByNumber(uint32_t number)
    {
        return number < objects.size() ? objects[number] : nullptr;
    }
    // The changeable record behind a record a window holds; null when this
    // table does not own it.
    T* Writable(const T* record)
    {
        const uint32_t number = FindNumber(record);
        return number == kNotOwned ? nullptr : objects[number];
    }
    // The table order, as const records over a const table.
    class ConstOrder
    {
    public:
        explicit ConstOrder(const std::vector<T*>& order) : order(order) {}
        Iterator<const T*> begin() const { return Iterator<const T*>(order.cbegin()); }
        Iterator<const T*> end() const { return Iterator<const T*>(order.cend()); }
        size_t size() const { return order.size(); }
        const T* operator[](size_t index) const { return order[index]; }

    private:
        const std::vector<T*>& order;
    };
    ConstOrder Order() const { return ConstOrder(order); }
    const std::vector<T*>& Order() { return order; }
    // Puts the given owned record objects into the table in this order.
    void SetOrder(std::vector<T*> records) { order = std::move(records); }

protected:
    bool InRange(int index) const { return index >= 0 && index < GetCount(); }
    T* Own(std::unique_ptr<T> record)
    {
        T* raw = record.get();
        singleNumbers.emplace(raw, static_cast<uint32_t>(objects.size()));
        objects.push_back(raw);
        singles.push_back(std::move(record));
        return raw;
    }

    std::vector<T*> order;

private:
    static constexpr uint32_t kNotOwned = UINT32_MAX;
    static constexpr size_t kBlockRecords = std::max<size_t>(1, (64u << 10) / sizeof(T));

    // Records made together by AddBlock; they live as long as the block.
    struct CBlock
    {
        CBlock(size_t capacity, uint32_t firstNumber)
            : records(std::allocator<T>().allocate(capacity)), capacity(capacity),
              firstNumber(firstNumber)
        {
        }
        CBlock(const CBlock&) = delete;
        CBlock& operator=(const CBlock&) = delete;
        ~CBlock()
        {
            for (size_t i = 0; i < count; ++i)
                records[i].~T();
            std::allocator<T>().deallocate(records, capacity);
        }
        bool Holds(const T* record) const
        {
            return !std::less<const T*>()(record, records) &&
                   std::less<const T*>()(record, records + count);
        }

        T* records;
        size_t capacity;
        size_t count = 0;
        uint32_t firstNumber;
    };

    static bool BlockBefore(const T* record, const CBlock* block)
    {
        return std::less<const T*>()(record, block->records);
    }
    uint32_t FindNumber(const T* record) const
    {
        // The last block starting at or before the record may hold it.
        const auto after =
            std::upper_bound(byAddress.begin(), byAddress.end(), record, BlockBefore);
        if (after != byAddress.begin() && (*(after - 1))->Holds(record))
        {
            const CBlock& block = **(after - 1);
            return block.firstNumber + static_cast<uint32_t>(record - block.records);
        }
        const auto found = singleNumbers.find(record);
        return found == singleNumbers.end() ? kNotOwned : found->second;
    }

    // Every owned object by its number, whether made alone or in a block.
    std::vector<T*> objects;
    std::vector<std::unique_ptr<CBlock>> blocks;
    // The blocks in the order of their addresses, for FindNumber.
    std::vector<const CBlock*> byAddress;
    std::vector<std::unique_ptr<T>> singles;
    std::unordered_map<const T*, uint32_t> singleNumbers;
};
