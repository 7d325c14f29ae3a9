// The main window: ribbon, status bar, tabbed document windows and the four
// docking panes around them.
#pragma once

#include "document/FrameCommands.h"
#include "document/MainWindow.h"
#include "frame/AutoHide.h"

#include <wx/aui/framemanager.h>
#include <wx/aui/aui.h>
#include <wx/docmdi.h>
#include <wx/docview.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

class CChildFrame;
class CQuellorin9750Doc;
class CPrintCommands;
class CChannelSucheDlg;
class CPaneFrame;
class CPropertiesWnd;
class CQuellorin9750Doc;
class CSatelliteWnd;
class CServiceData;
class CTransponderWnd;
class wxRibbonBar;
class wxRibbonButtonBarEvent;
class wxSlider;
class CZoomControl;

using CMainFrameBase = wxDocParentFrameAny<wxAuiMDIParentFrame>;

class CMainFrame : public CMainFrameBase, public IMainWindow
{
public:
    explicit CMainFrame(wxDocManager* manager);
    ~CMainFrame() override;

    // Creates the window with its ribbon, status bar and panes; false when
    // a part of it cannot be made.
    bool Create();

    // The active document window, or null.
    CChildFrame* ActiveDocumentWindow() const;
    IDocumentWindow* CurrentDocumentWindow() const override;
    bool StatusBarShown() const override;
    wxWindow& Window() override { return *this; }
    // Sets the row count text at the right end of the status bar.
    void SetListCountText(const wxString& text);
    // Points the three property panes at the active document's current
    // records, or at nothing when no document is active.
    void ShowPanesForActiveDocument();
    // The active document window may be another one than the panes show
    // (a tab chosen, a document opened or created): they follow it.
    void FollowActiveDocumentWindow();
    // A document window is going away: nothing may keep showing the
    // records of its document.
    void WindowClosing(const CQuellorin9750Doc* document);
    // A property pane changed a record: the other panes show theirs again.
    void PaneEdited(CPaneFrame& edited);
    // The list kind the active document window shows (1 television, 0
    // radio); 0 without one.
    int CurrentListKind() const;
    // Prefixes the title with the active document's name.
    void UpdateTitle();
    // Makes the service the selected row of the active window's channel
    // list (a double click in the search pane).
    void ShowServiceInList(const CServiceData* service);

    CPropertiesWnd& PropertiesPane() const { return *propertiesPane; }
    CTransponderWnd& TransponderPane() const { return *transponderPane; }
    CSatelliteWnd& SatellitePane() const { return *satellitePane; }
    CChannelSucheDlg& SearchPane() const { return *searchPane; }
    // Shows a pane (docked or floating) and gives it the focus.
    void ShowAndActivatePane(wxWindow* pane);

    // Print, print directly, print preview and page setup.
    CPrintCommands& PrintCommands() const { return *printCommands; }
    // Keeps a set of commands for the window's lifetime; the first of a kind
    // is found again by its type.
    void AttachCommands(std::unique_ptr<IFrameCommands> commands);
    template <class T> T* AttachedCommands() const
    {
        for (const auto& commands : attachedCommands)
        {
            if (auto* found = dynamic_cast<T*>(commands.get()))
                return found;
        }
        return nullptr;
    }

    wxRibbonBar* Ribbon() const { return ribbon; }
    CDockingManager& DockManager() { return dockManager; }

    // The visual style: one of the look commands 205 to 219.
    void ApplyLook(int look);
    int Look() const override { return applicationLook; }

    // The status bar's zoom text and slider, shown while the active
    // window's list is in list mode.
    void AddZoomElements();
    // Keeps the slider's position in ListWidth, then removes both.
    void RemoveZoomElements();
    bool HasZoomElements() const { return zoomControl != nullptr; }
    wxSlider* ZoomSlider() const;
    CZoomControl* ZoomControl() const { return zoomControl; }
    // Shows or removes the zoom elements for the active window's mode.
    void ZoomControls();

protected:
    // Tabs that draw a changed name with the window's next paint.
    wxAuiMDIClientWindow* OnCreateClient() override;

private:
    bool CreateRibbon();
    void CreateStatusBarPanes();
    void CreatePanes();
    void OnRibbonButton(wxRibbonButtonBarEvent& event);
    void OnShowPane(wxCommandEvent& event);
    void OnLook(wxCommandEvent& event);
    void OnUpdateLook(wxUpdateUIEvent& event);
    void OnWindowList(wxCommandEvent& event);
    void OnUpdateHelp(wxUpdateUIEvent& event);
    void OnZoomSlider(wxCommandEvent& event);
    void OnZoomControls(wxCommandEvent& event);
    void OnToggleStatusBar(wxCommandEvent& event);
    void OnStatusBarSize(wxSizeEvent& event);
    void OnListCountText(wxCommandEvent& event);
    void OnShowPanes(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // Coming to the front: each document checks whether its file was
    // changed behind the editor's back.
    void OnActivate(wxActivateEvent& event);
    // File > Restore an earlier version: on the active document's file.
    void OnRestoreBackup(wxCommandEvent& event);
    void OnUpdateRestoreBackup(wxUpdateUIEvent& event);
    // The active document when it has a file of its own.
    CQuellorin9750Doc* DocumentWithFile() const;
    // Asks about every modified document before any of them closes; false
    // when the user cancels (or a save fails), with every document still open.
    bool AskToSaveAll();
    void PlaceZoomElements();

    CDockingManager dockManager;
    wxRibbonBar* ribbon = nullptr;
    CPropertiesWnd* propertiesPane = nullptr;
    CTransponderWnd* transponderPane = nullptr;
    CSatelliteWnd* satellitePane = nullptr;
    CChannelSucheDlg* searchPane = nullptr;
    // The document window whose records the panes show.
    wxWeakRef<wxWindow> panesWindow;

    int applicationLook = 219;
    // The Office 2007 colour style that looks 211 to 214 keep.
    int office2007Style = 215;
    CZoomControl* zoomControl = nullptr;
    std::unique_ptr<CPrintCommands> printCommands;
    std::vector<std::unique_ptr<IFrameCommands>> attachedCommands;
};

// The application's main frame, or null before it exists or after it went.
CMainFrame* MainFrame();
