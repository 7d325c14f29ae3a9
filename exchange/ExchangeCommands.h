// The exchange commands of the main window: Export..., Import..., Apply
// order from file..., Find duplicates... and Check database. Each works on
// the active document window; the editing ones are one undo step each.
#pragma once

// wx's weak reference needs the standard type traits before it.
#include <type_traits>

#include "document/FrameCommands.h"

#include <wx/weakref.h>
#include <wx/window.h>

class CCheckFindingsDlg;
class IDocumentWindow;
class IMainWindow;
class wxCommandEvent;
class wxUpdateUIEvent;

class CExchangeCommands : public IFrameCommands
{
  public:
    explicit CExchangeCommands(IMainWindow& frame);
    ~CExchangeCommands() override;
    CExchangeCommands(const CExchangeCommands&) = delete;
    CExchangeCommands& operator=(const CExchangeCommands&) = delete;

    void Export(IDocumentWindow& window);
    void Import(IDocumentWindow& window);
    void ApplyOrder(IDocumentWindow& window);
    void FindDuplicates(IDocumentWindow& window);
    void CheckDatabase(IDocumentWindow& window);
    // The findings window of the last check while it is open.
    CCheckFindingsDlg* FindingsWindow() const { return findings.get(); }

  private:
    void OnCommand(wxCommandEvent& event);
    void OnUpdate(wxUpdateUIEvent& event);

    IMainWindow& frame;
    wxWeakRef<CCheckFindingsDlg> findings;
};
