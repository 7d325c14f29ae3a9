// The undo history of one document: the steps in order, the one the file
// was last saved at, and a memory budget beyond which the oldest steps go.
#pragma once

#include <wx/cmdproc.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CEditHistory : public wxCommandProcessor
{
public:
    // A hundred steps of a full database fit well inside this.
    static constexpr size_t kDefaultBudget = 48u << 20;

    explicit CEditHistory(size_t budget = kDefaultBudget) : budget(budget) {}

    void Store(wxCommand* command) override;
    void ClearCommands() override;
    // True unless the tables are in the state last saved (or loaded).
    bool IsDirty() const override;
    // The tables are in the state of the file now.
    void MarkSaved();
    // No state of the history is in a file (a restored earlier version).
    // No saved state to lead back to: nor are its bytes.
    void MarkNeverSaved()
    {
        savedReachable = false;
        savedBody.clear();
    }
    // Bytes the steps hold.
    size_t MemoryUse() const;
    // Takes effect with the next step.
    void SetBudget(size_t bytes) { budget = bytes; }
    // The tables' bytes as last read or saved: other steps may lead back to
    // the same bytes.
    void SetSavedBody(std::vector<uint8_t> body) { savedBody = std::move(body); }
    // Empty when the tables were never saved.
    const std::vector<uint8_t>& SavedBody() const { return savedBody; }

private:
    void Drop(wxList::compatibility_iterator node);

    size_t budget;
    // The step after which the file was saved; null for the state before
    // the first step. Once that step is gone, the saved state is out of reach.
    const wxCommand* savedAfter = nullptr;
    bool savedReachable = true;
    std::vector<uint8_t> savedBody;
};
