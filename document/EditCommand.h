// One user action on a document's tables as an undoable step: it runs the
// change once, keeps only what the change made different, and puts either
// state back on undo and redo.
#pragma once

#include "database/DatabaseDelta.h"

#include <wx/cmdproc.h>

#include <cstdint>
#include <functional>
#include <memory>

class CChannelDatabase;

class CEditCommand : public wxCommand
{
public:
    using Change = std::function<void(CChannelDatabase&)>;

    CEditCommand(CChannelDatabase& db, const wxString& name, Change change);

    // The first call runs the change; false when it changed nothing, so
    // that no step is recorded. Later calls redo it.
    bool Do() override;
    bool Undo() override;
    // Bytes this step holds.
    size_t MemoryUse() const;
    // What the step changes: the parts of CDatabaseDelta, and whether the
    // satellites' activity changed with it.
    static constexpr unsigned kSatelliteActivity = 32;
    unsigned Touched() const { return touched; }
    // A number no other step of this run has, from 1 on: windows remember
    // steps by it, as a deleted step's address may come back for a new one.
    uint64_t Serial() const { return serial; }
    // The serial number of a step of a history, 0 for none.
    static uint64_t SerialOf(const wxCommand* step);

  private:
    // What follows from the tables and is not stored: satellite activity.
    // True when it changed.
    bool Derive();

    CChannelDatabase& db;
    Change change;
    std::unique_ptr<CDatabaseDelta> delta;
    unsigned touched = 0;
    uint64_t serial;
};
