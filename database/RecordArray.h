// An ordered, index-addressed table that owns its records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

template <class T> class CRecordArray
{
public:
    CRecordArray() = default;
    CRecordArray(const CRecordArray&) = delete;
    CRecordArray& operator=(const CRecordArray&) = delete;
    virtual ~CRecordArray() { RemoveAllRecords(); }

    int GetCount() const { return static_cast<int>(records.size()); }
    bool IsEmpty() const { return records.empty(); }
    // The record at `index`, or null outside the table.
    T* GetAt(int index) const
    {
        return index >= 0 && index < GetCount() ? records[static_cast<size_t>(index)].get() : nullptr;
    }
    T& operator[](int index) const { return *records[static_cast<size_t>(index)]; }

    T* Add(std::unique_ptr<T> record)
    {
        records.push_back(std::move(record));
        return records.back().get();
    }
    void Reserve(size_t count) { records.reserve(count); }

    // Destroys every record.
    void RemoveAllRecords()
    {
        if (beforeDestroy)
        {
            for (auto& r : records)
                beforeDestroy(r.get());
        }
        records.clear();
    }

    // Destroys the record at `index` and closes its slot.
    void RemoveAt(int index)
    {
        if (index < 0 || index >= GetCount())
            return;
        if (beforeDestroy)
            beforeDestroy(records[static_cast<size_t>(index)].get());
        records.erase(records.begin() + index);
    }

    // Index of the record's first occurrence, or -1.
    int IndexOf(const T* record) const
    {
        for (size_t i = 0; i < records.size(); ++i)
        {
            if (records[i].get() == record)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Takes the record out of its place and inserts it at `target` (clamped
    // so that no gap arises). Returns the old index, -1 when not in the table.
    int MoveRecord(const T* record, int target)
    {
        const int old = IndexOf(record);
        if (old < 0)
            return -1;
        std::unique_ptr<T> held = std::move(records[static_cast<size_t>(old)]);
        records.erase(records.begin() + old);
        target = std::clamp(target, 0, GetCount());
        records.insert(records.begin() + target, std::move(held));
        return old;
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

    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

    // Called with each record just before the table destroys it, so that
    // holders of non-owning references (the current selection) can let go.
    std::function<void(const T*)> beforeDestroy;

protected:
    std::vector<std::unique_ptr<T>> records;
};
