// The main window: looks, status bar with zoom, panes and the window list,
// driven through its commands.
#include "AppFixture.h"

#include "channellist/Quellorin9750View.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"
#include "panes/TransponderWnd.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "frame/VisualStyle.h"
#include "frame/WindowListDlg.h"
#include "frame/ZoomControl.h"
#include "languages/WindowIds.h"
#include "ui/OptionsEvents.h"
#include "options/OptionsPropSheet.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/slider.h>
#include <wx/statusbr.h>
#include <wx/stockitem.h>

#include <set>
#include <tuple>

namespace
{
using MainWindow = AppFixture;

TEST(VisualStyles, EveryLookIsDistinctAnd211To214KeepTheOffice2007Style)
{
    // Each tuple holds everything that can tell two looks apart: both colours, the drawing kind,
    // smart docking and the Windows 7 ribbon flag. If insert returns false, two looks produced the
    // same style.
    std::set<std::tuple<unsigned long, unsigned long, int, bool, bool>> seen;
    for (int look : {205, 206, 207, 208, 209, 210, 215, 216, 217, 218, 219})
    {
        // Every look in this loop is asked for with 215 as the second argument. The looks 211 to
        // 214 are asked for with 216 below, and must copy the primary colour of
        // VisualStyleFor(216, 216) while still reporting their own number.
        const CVisualStyle s = VisualStyleFor(look, 215);
        EXPECT_EQ(s.look, look);
        EXPECT_TRUE(seen.insert({s.primary.GetRGB(), s.secondary.GetRGB(), static_cast<int>(s.drawing),
                                 s.smartDocking, s.windows7Ribbon})
                        .second)
            << look;
        // Smart docking is expected from 208 upward and the Windows 7 ribbon only for 219. So 207
        // has neither, 215 has smart docking only, and 219 has both.
        EXPECT_EQ(s.smartDocking, look >= 208) << look;
        EXPECT_EQ(s.windows7Ribbon, look == 219) << look;
    }
    for (int look = 211; look <= 214; ++look)
    {
        EXPECT_EQ(VisualStyleFor(look, 216).primary, VisualStyleFor(216, 216).primary);
        EXPECT_EQ(VisualStyleFor(look, 216).look, look);
    }
    // An unknown look, here 999, must fall back to 219.
    EXPECT_EQ(VisualStyleFor(999, 215).look, 219);
}

TEST_F(MainWindow, FirstStartWritesWindows7LookAndLooksAreStored)
{
    ASSERT_TRUE(Start());
    // On a first start nothing is stored yet, so 219 is written to the settings. The .second of
    // CommandState is the checked flag, and it is set for that look's command.
    EXPECT_EQ(StoredLong("Workspace/ApplicationLook"), 219);
    EXPECT_TRUE(CommandState(219).second);

    // Running a look's command stores the look and moves the check mark, so the previously checked
    // look is unchecked.
    Command(216);
    EXPECT_EQ(StoredLong("Workspace/ApplicationLook"), 216);
    EXPECT_TRUE(CommandState(216).second);
    EXPECT_FALSE(CommandState(219).second);
    Command(212);
    EXPECT_EQ(MainFrame()->Look(), 212);
    EXPECT_EQ(StoredLong("Workspace/ApplicationLook"), 212);
    // Stop and Start build a new frame, so the look it shows can only come from the stored
    // setting.
    Stop();

    ASSERT_TRUE(Start());
    EXPECT_EQ(MainFrame()->Look(), 212) << "the stored look comes back";
}

TEST_F(MainWindow, StatusBarPanesAndHelpDisabled)
{
    ASSERT_TRUE(Start());
    wxStatusBar* bar = MainFrame()->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    // There are two fields, and both already carry text before any document is open.
    EXPECT_EQ(bar->GetFieldsCount(), 2);
    EXPECT_FALSE(bar->GetStatusText(0).empty());
    EXPECT_FALSE(bar->GetStatusText(1).empty());
    // The .first of CommandState is the enabled flag. The help commands stay disabled, and the
    // document commands stay disabled while no document window exists.
    for (int help : {ID_HELP_FINDER, ID_CONTEXT_HELP, ID_HELP, ID_DEFAULT_HELP})
        EXPECT_FALSE(CommandState(help).first) << help;
    for (int command : {ID_VIEW_TELEVISION, ID_VIEW_DETAILS, ID_STATISTICS, ID_EDIT_SELECT_ALL})
        EXPECT_FALSE(CommandState(command).first) << command << ": no document window";

    NewDocument();
    // With a new document open, field 1 shows the channel count as " 30 " followed by the plural
    // word, 30 being the number of channels this expectation gives a new document.
    EXPECT_EQ(bar->GetStatusText(1), " 30 " + ResourceString(IDS_CHANNEL_PLURAL));
    for (int command : {ID_VIEW_TELEVISION, ID_VIEW_DETAILS, ID_STATISTICS, ID_EDIT_SELECT_ALL})
        EXPECT_TRUE(CommandState(command).first) << command;

    // The same event, carrying 1, is processed twice. Each pass flips the bar's visibility, so the
    // second pass restores the first state.
    wxCommandEvent toggle(UM_TOGGLE_STATUS_BAR);
    toggle.SetInt(1);
    MainFrame()->ProcessWindowEvent(toggle);
    EXPECT_FALSE(bar->IsShown());
    MainFrame()->ProcessWindowEvent(toggle);
    EXPECT_TRUE(bar->IsShown()) << "two toggles leave it as it was";
}

TEST_F(MainWindow, ZoomFollowsListModeAndKeepsListWidth)
{
    // The width is stored before Start so the frame picks up 120 when it starts.
    Store("Workspace/ListWidth", 120);
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    CChildFrame* child = MainFrame()->ActiveDocumentWindow();
    ASSERT_NE(child, nullptr);
    // The zoom elements exist only in list mode, and a new document window opens in details mode.
    EXPECT_FALSE(MainFrame()->HasZoomElements()) << "details mode";

    Command(ID_VIEW_LIST);
    ASSERT_TRUE(MainFrame()->HasZoomElements());
    EXPECT_FALSE(child->DetailsMode());
    wxSlider* slider = MainFrame()->ZoomSlider();
    // The slider takes the stored width 120 and runs from 50 to 250. Field 1 shows its value as a
    // percentage.
    EXPECT_EQ(slider->GetValue(), 120);
    EXPECT_EQ(slider->GetMin(), 50);
    EXPECT_EQ(slider->GetMax(), 250);
    EXPECT_EQ(MainFrame()->GetStatusBar()->GetStatusText(1), "120%");

    // SetValue sends no event. A wxEVT_SLIDER with the new value and the slider as its source is
    // processed by hand so that the frame's handler runs.
    slider->SetValue(180);
    wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
    moved.SetInt(180);
    moved.SetEventObject(slider);
    slider->ProcessWindowEvent(moved);
    EXPECT_EQ(MainFrame()->GetStatusBar()->GetStatusText(1), "180%");
    EXPECT_EQ(child->ListView()->ListColumnWidth(), 180);
    // Step moves the slider by the amount given: 180 + 10 shows 190%, then -10 brings both the
    // slider and the list's column width back to 180.
    MainFrame()->ZoomControl()->Step(10);
    EXPECT_EQ(MainFrame()->GetStatusBar()->GetStatusText(1), "190%");
    MainFrame()->ZoomControl()->Step(-10);
    EXPECT_EQ(child->ListView()->ListColumnWidth(), 180) << "the zoom buttons move the slider";

    // Leaving list mode removes the zoom elements but keeps the last width, 180, in the settings.
    Command(ID_VIEW_DETAILS);
    EXPECT_FALSE(MainFrame()->HasZoomElements());
    EXPECT_EQ(App().settings.listWidth, 180);
    Command(ID_VIEW_LIST_OR_DETAILS);
    EXPECT_TRUE(MainFrame()->HasZoomElements()) << "list or details switches to list";
    // This value is set without an event. The stored 90 checked after Stop shows that the slider's
    // own position is kept when the last window closes.
    MainFrame()->ZoomSlider()->SetValue(90);

    // Closing the last window removes the zoom and keeps the position.
    MainFrame()->GetDocumentManager()->CloseDocuments(true);
    // Flush lets the pending close events run before the zoom elements are checked.
    Flush();
    EXPECT_FALSE(MainFrame()->HasZoomElements());
    Stop();
    EXPECT_EQ(StoredLong("Workspace/ListWidth"), 90);
}

TEST_F(MainWindow, PaneCommandsShowPanes)
{
    ASSERT_TRUE(Start());
    // Each command is paired with the pane window it must show again after that pane has been
    // hidden through the dock manager.
    const struct
    {
        int command;
        wxWindow* pane;
    } panes[] = {
        {ID_VIEW_SATELLITE_PANE, &MainFrame()->SatellitePane()},
        {ID_VIEW_TRANSPONDER_PANE, &MainFrame()->TransponderPane()},
        {ID_VIEW_SERVICE_PANE, &MainFrame()->PropertiesPane()},
    };
    for (const auto& p : panes)
    {
        MainFrame()->DockManager().GetPane(p.pane).Hide();
        // Update applies the Hide to the managed layout before the command runs.
        MainFrame()->DockManager().Update();
        EXPECT_FALSE(MainFrame()->DockManager().GetPane(p.pane).IsShown());
        Command(p.command);
        EXPECT_TRUE(MainFrame()->DockManager().GetPane(p.pane).IsShown()) << p.command;
    }
    // The panes are also looked up by name. All four must float, resize and have a close button;
    // only "search" docks on the left and the others dock on the right.
    for (const char* name : {"properties", "transponder", "satellite", "search"})
    {
        const wxAuiPaneInfo& info = MainFrame()->DockManager().GetPane(name);
        ASSERT_TRUE(info.IsOk()) << name;
        EXPECT_TRUE(info.IsFloatable() && info.IsResizable() && info.HasCloseButton()) << name;
        EXPECT_EQ(info.dock_direction, std::string(name) == "search" ? wxAUI_DOCK_LEFT : wxAUI_DOCK_RIGHT) << name;
    }
}

TEST_F(MainWindow, WindowListActivatesAndCloses)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* first = NewDocument();
    CQuellorin9750Doc* second = NewDocument();
    ASSERT_TRUE(first && second);
    {
        // The dialog lives in a nested scope, so it is destroyed before the Flush that lets the
        // activation take effect.
        CWindowListDlg dialog(MainFrame());
        ASSERT_EQ(dialog.Windows().size(), 2u);
        // Index 0 is the first document created. Activating it makes it the active window and puts
        // its name at the start of the frame title.
        dialog.Select(0);
        dialog.ActivateSelected();
    }
    Flush();
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow()->Document(), first);
    EXPECT_TRUE(MainFrame()->GetTitle().StartsWith(first->GetUserReadableName()));
    {
        CWindowListDlg dialog(MainFrame());
        dialog.Select(1);
        // After Flush the closed window is gone from the dialog's own list, which leaves one
        // window and one open document.
        dialog.CloseSelected();
        Flush();
        EXPECT_EQ(dialog.Windows().size(), 1u);
    }
    Flush();
    EXPECT_EQ(MainFrame()->GetDocumentManager()->GetDocumentsVector().size(), 1u);
}

TEST_F(MainWindow, FocusReloadsPanesOnlyWithSeveralDocuments)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CChildFrame* child = MainFrame()->ActiveDocumentWindow();
    // The first call comes before any satellite is set, the second after satellite 3 is set. With
    // only one document open, the satellite pane still has no record.
    child->OnFocusGained();
    CCurrentRecords current = doc->Current();
    current.satellite = &doc->Db().satellites[3];
    doc->SetCurrent(current);
    child->OnFocusGained();
    EXPECT_EQ(MainFrame()->SatellitePane().CurrentRecord(), nullptr) << "one document: panes left alone";

    // Once a second document exists, activating the first child again reloads the panes, so the
    // satellite pane shows the record set earlier.
    NewDocument();
    child->Activate();
    Flush();
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow(), child);
    EXPECT_EQ(MainFrame()->SatellitePane().CurrentRecord(), &doc->Db().satellites[3]);
}
TEST_F(MainWindow, ExitAsksAboutEveryModifiedDocumentBeforeClosingAny)
{
    const wxString path = TempPath("a.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    wxDocManager* manager = MainFrame()->GetDocumentManager();
    ASSERT_NE(OpenDocument(path), nullptr); // unmodified
    CQuellorin9750Doc* b = NewDocument();
    CQuellorin9750Doc* c = NewDocument();
    ASSERT_TRUE(b && c);
    b->Modify(true);
    c->Modify(true);

    // The answers are used in order, one per question: No for b, then Cancel for c.
    answers = {wxNO, wxCANCEL};
    Command(ID_APP_EXIT);
    // Both questions are asked before anything closes. Cancel on the second leaves all three
    // documents open, and the earlier No has not discarded b's changes.
    EXPECT_EQ(messages.size(), 2u);
    ASSERT_NE(MainFrame(), nullptr);
    ASSERT_EQ(manager->GetDocumentsVector().size(), 3u) << "Cancel keeps every document open";
    EXPECT_TRUE(b->IsModified()) << "No counts only when the exit goes ahead";

    messages.clear();
    // No to both lets the exit go ahead, and MainFrame() returns null once the frame is gone. The
    // unmodified document raises no question, so three documents give two questions.
    answers = {wxNO, wxNO};
    Command(ID_APP_EXIT);
    EXPECT_EQ(messages.size(), 2u) << "one question per modified document";
    EXPECT_EQ(MainFrame(), nullptr);
}

TEST_F(MainWindow, TitleFollowsTheActiveDocumentAtOnce)
{
    ASSERT_TRUE(Start());
    // While a document is active, the frame title is the child's title followed by this suffix;
    // otherwise it is the bare application name.
    const wxString app = " - " + wxTheApp->GetAppDisplayName();
    EXPECT_EQ(MainFrame()->GetTitle(), wxTheApp->GetAppDisplayName());
    for (int n = 1; n <= 2; ++n)
    {
        Command(ID_FILE_NEW);
        CChildFrame* child = MainFrame()->ActiveDocumentWindow();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetTitle(), child->Document()->GetUserReadableName());
        // New documents get numbered names, ending in 1 and then 2.
        EXPECT_TRUE(child->GetTitle().EndsWith(wxString::Format("%d", n))) << child->GetTitle();
        EXPECT_EQ(MainFrame()->GetTitle(), child->GetTitle() + app);
    }

    // The dialog hook answers the file dialog with renamed.cdb. Both the child's and the frame's
    // titles change without a Flush.
    dialogs = [this](wxDialog& dialog) { return ChooseFile(dialog, TempPath("renamed.cdb")); };
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow()->GetTitle(), "renamed.cdb");
    EXPECT_EQ(MainFrame()->GetTitle(), "renamed.cdb" + app);
}

TEST_F(MainWindow, ButtonsSpeakTheRunningLanguage)
{
    // What the buttons show, without their mnemonic marks.
    auto text = [](wxString label)
    {
        // Both '_' and '&' are removed, so labels compare equal whichever mnemonic marker the
        // toolkit uses.
        label.Replace("_", "");
        label.Replace("&", "");
        return label;
    };
    // The labels of a dialog's buttons; a button the toolkit would draw
    // with its own stock label in the system's language counts as "stock".
    auto buttons = [&text](wxWindow& dialog)
    {
        std::vector<wxString> labels;
        for (wxWindow* w : dialog.GetChildren())
        {
            if (auto* button = dynamic_cast<wxButton*>(w))
            {
                const bool stock = wxIsStockID(button->GetId()) &&
                                   wxIsStockLabel(button->GetId(), button->GetLabel());
                labels.push_back(stock ? wxString("stock") : text(button->GetLabel()));
            }
        }
        return labels;
    };
    const struct
    {
        int language;
        const char* yes;
        const char* no;
        const char* cancel;
        const char* close;
    } cases[] = {
        {9, "Yes", "No", "Cancel", "Close"},
        {7, "Ja", "Nein", "Abbrechen", "Schließen"},
        {12, "Oui", "Non", "Annuler", "Fermer"},
        {8, "Ναι", "Όχι", "Άκυρο", "Κλείσιμο"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        // The language is stored before each Start so the frame loads in it. The Stop at the end
        // of each pass lets the next language start a fresh frame.
        Store("Language/ActiveLanguage", c.language);
        ASSERT_TRUE(Start());
        NewDocument()->Modify(true);
        messages.clear();
        // The single question is answered with Cancel, so the program keeps running for the dialog
        // checks that follow.
        answer = wxCANCEL;
        Command(ID_APP_EXIT);
        ASSERT_EQ(messages.size(), 1u);
        // Each recorded message keeps the labels of its Yes, No and Cancel buttons. They are
        // compared without mnemonics against the expected UTF-8 text.
        EXPECT_EQ(text(messages[0].yes), wxString::FromUTF8(c.yes));
        EXPECT_EQ(text(messages[0].no), wxString::FromUTF8(c.no));
        EXPECT_EQ(text(messages[0].cancel), wxString::FromUTF8(c.cancel));

        std::vector<wxString> shown;
        dialogs = [&](wxDialog& dialog)
        {
            shown = buttons(dialog);
            // The window manager dialog is cancelled once its buttons are read. They must be OK,
            // the translated Close and the translated Cancel, in that order.
            return static_cast<int>(wxID_CANCEL);
        };
        Command(ID_WINDOW_MANAGER);
        EXPECT_EQ(shown, (std::vector<wxString>{"OK", wxString::FromUTF8(c.close),
                                                wxString::FromUTF8(c.cancel)}));

        shown.clear();
        // The options sheet runs through its own runner hook, not through the dialogs hook. The
        // hook is reset to nullptr right after the command so it does not carry into the next
        // pass.
        COptionsPropSheet::SetRunner(
            [&](COptionsPropSheet& sheet)
            {
                shown = buttons(sheet);
                return static_cast<int>(wxID_CANCEL);
            });
        Command(ID_OPTIONS);
        COptionsPropSheet::SetRunner(nullptr);
        // The buttons are compared as sets, so only their presence counts, not their order.
        EXPECT_EQ(std::set<wxString>(shown.begin(), shown.end()),
                  (std::set<wxString>{"OK", wxString::FromUTF8(c.cancel)}));
        dialogs = nullptr;
        Stop();
    }
}

TEST_F(MainWindow, SpareOptionStartsAtOne)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().settings.spareOption, 1);
}
} // namespace
