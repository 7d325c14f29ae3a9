// One user action on a document's tables as an undoable step.
#include "document/EditCommand.h"

#include "database/ChannelDatabase.h"

CEditCommand::CEditCommand(CChannelDatabase& db, const wxString& name, Change change)
    : wxCommand(true, name), db(db), change(std::move(change))
{
}

bool CEditCommand::Do()
{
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
    Derive();
    delta = std::make_unique<CDatabaseDelta>(before, db);
    return !delta->IsEmpty();
}

bool CEditCommand::Undo()
{
    if (!delta)
        return false;
    delta->Undo(db);
    Derive();
    return true;
}

size_t CEditCommand::MemoryUse() const
{
    return sizeof *this + (delta ? delta->MemoryUse() : 0);
}

void CEditCommand::Derive()
{
    db.satellites.ComputeSatelliteActivity(db.transponders, db.services);
}
