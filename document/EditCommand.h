// One user action on a document's tables as an undoable step: it runs the
// change once, keeps only what the change made different, and puts either
// state back on undo and redo.
#pragma once

#include "database/DatabaseDelta.h"

#include <wx/cmdproc.h>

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

private:
    // What follows from the tables and is not stored: satellite activity.
    // True when it changed.
    bool Derive();

    CChannelDatabase& db;
    Change change;
    std::unique_ptr<CDatabaseDelta> delta;
    unsigned touched = 0;
};
