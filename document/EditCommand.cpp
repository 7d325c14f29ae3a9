// One user action on a document's tables as an undoable step.
#include "document/EditCommand.h"

#include "database/ChannelDatabase.h"
#include "ui/WorkClock.h"

#include <atomic>
#include <vector>

namespace
{
std::atomic<uint64_t> lastSerial{0};
} // namespace

CEditCommand::CEditCommand(CChannelDatabase& db, const wxString& name, Change change)
    : wxCommand(true, name), db(db), change(std::move(change)), serial(++lastSerial)
{
}

uint64_t CEditCommand::SerialOf(const wxCommand* step)
{
    const auto* command = dynamic_cast<const CEditCommand*>(step);
    return command ? command->serial : 0;
}

bool CEditCommand::Do()
{
    const CWorkClock::Scope clock(CWorkClock::kTables);
    if (delta)
    {
        delta->Redo(db);
        Derive();
        return true;
    }
    const CDatabaseSnapshot before(db);
    try
    {
        change(db);
    }
    catch (...)
    {
        // A change that fails half-way leaves the tables as they were.
        CDatabaseDelta(before, db).Undo(db);
        Derive();
        throw;
    }
    change = nullptr;
    const bool activity = Derive();
    delta = std::make_unique<CDatabaseDelta>(before, db);
    touched = delta->ChangedParts() | (activity ? kSatelliteActivity : 0);
    return !delta->IsEmpty();
}

bool CEditCommand::Undo()
{
    const CWorkClock::Scope clock(CWorkClock::kTables);
    if (!delta)
        return false;
    delta->Undo(db);
    Derive();
    return true;
}

size_t CEditCommand::MemoryUse() const
{
    // The step's own block, its name and its place in the history's list,
    // each with the allocator's bookkeeping.
    constexpr size_t kPerBlock = 16;
    return sizeof *this + GetName().capacity() * sizeof(wxChar) + sizeof(wxNodeBase) + 3 * kPerBlock +
           (delta ? delta->MemoryUse() : 0);
}

bool CEditCommand::Derive()
{
    std::vector<bool> was;
    was.reserve(static_cast<size_t>(db.satellites.GetCount()));
    for (const CSatelliteData* s : db.satellites)
        was.push_back(s->active);
    db.satellites.ComputeSatelliteActivity(db.transponders, db.services);
    for (size_t i = 0; i < was.size(); ++i)
    {
        if (db.satellites[static_cast<int>(i)].active != was[i])
            return true;
    }
    return false;
}
