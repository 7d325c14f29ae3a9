// The undo history of one document.
#include "document/EditHistory.h"

#include "document/EditCommand.h"

void CEditHistory::Drop(wxList::compatibility_iterator node)
{
    auto* command = static_cast<wxCommand*>(node->GetData());
    if (command == savedAfter)
        savedReachable = false;
    delete command;
    m_commands.Erase(node);
}

void CEditHistory::Store(wxCommand* command)
{
    // A new step ends the steps that were undone.
    wxList::compatibility_iterator next = m_currentCommand ? m_currentCommand->GetNext() : m_commands.GetFirst();
    while (next)
    {
        wxList::compatibility_iterator after = next->GetNext();
        Drop(next);
        next = after;
    }
    m_commands.Append(command);
    m_currentCommand = m_commands.GetLast();

    // The oldest steps go when the history outgrows its budget; the newest
    // step always stays.
    while (m_commands.GetCount() > 1 && MemoryUse() > budget)
    {
        wxList::compatibility_iterator first = m_commands.GetFirst();
        auto* oldest = static_cast<wxCommand*>(first->GetData());
        if (oldest == savedAfter)
        {
            // Saved right after the oldest step: that state is now where the
            // history begins.
            savedAfter = nullptr;
            m_commands.Erase(first);
            delete oldest;
            continue;
        }
        // Saved before the oldest step: that state goes out of reach.
        if (savedAfter == nullptr)
            savedReachable = false;
        Drop(first);
    }
    // wxCommandProcessor keeps its own idea of the saved step; ours counts.
    m_lastSavedCommand = wxList::compatibility_iterator();
    SetMenuStrings();
}

void CEditHistory::ClearCommands()
{
    wxCommandProcessor::ClearCommands();
    savedAfter = nullptr;
    savedReachable = true;
}

bool CEditHistory::IsDirty() const
{
    const wxCommand* current = m_currentCommand ? static_cast<wxCommand*>(m_currentCommand->GetData()) : nullptr;
    return !savedReachable || current != savedAfter;
}

void CEditHistory::MarkSaved()
{
    savedAfter = m_currentCommand ? static_cast<wxCommand*>(m_currentCommand->GetData()) : nullptr;
    savedReachable = true;
}

size_t CEditHistory::MemoryUse() const
{
    size_t bytes = 0;
    for (wxList::compatibility_iterator node = m_commands.GetFirst(); node; node = node->GetNext())
    {
        const auto* command = dynamic_cast<const CEditCommand*>(static_cast<wxCommand*>(node->GetData()));
        bytes += command ? command->MemoryUse() : sizeof(wxCommand);
    }
    return bytes;
}
