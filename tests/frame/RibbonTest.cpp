// The ribbon as a user clicks it: its switches, whatever way the document
// window came to be, and the pop-ups of panels collapsed for lack of room.
#include "AppFixture.h"
#include "Resize.h"

#include "channellist/Quellorin9750View.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/WindowIds.h"

#include <wx/docview.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include <functional>

namespace
{
class Ribbon : public AppFixture
{
protected:
    // A new user looks at every page of the ribbon before opening anything:
    // every button that needs a document window is disabled then.
    void ShowEveryPage()
    {
        wxRibbonBar* ribbon = MainFrame()->Ribbon();
        for (size_t page = 0; page < ribbon->GetPageCount(); ++page)
        {
            ribbon->SetActivePage(page);
            Flush();
        }
        ribbon->SetActivePage(size_t{0});
        Flush();
    }
};

// Clicks every switch of the document window on the ribbon and checks that
// each one took effect.
void ExpectSwitchesWork(const std::function<bool(int)>& click)
{
    CChildFrame* child = MainFrame()->ActiveDocumentWindow();
    ASSERT_NE(child, nullptr);
    const struct
    {
        int command;
        std::function<bool()> done;
    } switches[] = {
        {ID_VIEW_RADIO, [child] { return child->ListKind() == 0; }},
        {ID_VIEW_TELEVISION, [child] { return child->ListKind() == 1; }},
        {ID_VIEW_LIST, [child] { return child->ListView()->ViewMode() == ID_VIEW_LIST; }},
        {ID_VIEW_SMALL_ICONS,
         [child] { return child->ListView()->ViewMode() == ID_VIEW_SMALL_ICONS; }},
        {ID_VIEW_LARGE_ICONS,
         [child] { return child->ListView()->ViewMode() == ID_VIEW_LARGE_ICONS; }},
        {ID_VIEW_DETAILS, [child] { return child->ListView()->ViewMode() == ID_VIEW_DETAILS; }},
        {ID_VIEW_SATELLITES_IN_USE, [child] { return !child->SatellitesInUseOnly(); }},
        {ID_VIEW_AUTO_RENUMBER, [child] { return !child->AutomaticRenumbering(); }},
    };
    for (const auto& s : switches)
    {
        EXPECT_TRUE(click(s.command)) << s.command << ": the click does not reach the command";
        EXPECT_TRUE(s.done()) << s.command;
    }
}

TEST_F(Ribbon, SwitchesWorkAfterNewFromTheHomePage)
{
    ASSERT_TRUE(Start());
    ShowEveryPage();
    ASSERT_TRUE(ClickRibbon(ID_FILE_NEW));
    ASSERT_EQ(MainFrame()->GetDocumentManager()->GetDocumentsVector().size(), 1u);
    ExpectSwitchesWork([this](int command) { return ClickRibbon(command); });
}

TEST_F(Ribbon, SwitchesWorkAfterReopeningFromTheRecentList)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenDocument(path), nullptr);
    // The tab closed: no document window.
    MainFrame()->ActiveDocumentWindow()->Close();
    Flush();
    ASSERT_EQ(MainFrame()->ActiveDocumentWindow(), nullptr);
    ShowEveryPage();

    Command(wxID_FILE1);
    ASSERT_EQ(MainFrame()->GetDocumentManager()->GetDocumentsVector().size(), 1u);
    ExpectSwitchesWork([this](int command) { return ClickRibbon(command); });
}

TEST_F(Ribbon, EveryPanelHasAnIconForWhenItCollapses)
{
    for (int language : {9, 7, 12, 8})
    {
        Store("Language/ActiveLanguage", language);
        ASSERT_TRUE(Start());
        wxRibbonBar* ribbon = MainFrame()->Ribbon();
        for (size_t p = 0; p < ribbon->GetPageCount(); ++p)
        {
            wxRibbonPage* page = ribbon->GetPage(static_cast<int>(p));
            for (wxWindow* w : page->GetChildren())
            {
                if (auto* panel = wxDynamicCast(w, wxRibbonPanel))
                {
                    EXPECT_TRUE(panel->GetMinimisedIcon().IsOk())
                        << language << " " << panel->GetLabel().utf8_str();
                }
            }
        }
        Stop();
    }
}

TEST_F(Ribbon, PopUpOfACollapsedPanelClosesAfterItsCommand)
{
    Store("Language/ActiveLanguage", 8);
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    // Narrow enough for the View page's channel list panel to collapse in
    // any of the languages.
    ASSERT_TRUE(ResizeAndSettle(*MainFrame(), wxSize(700, 700)));
    ASSERT_TRUE(ClickRibbon(ID_VIEW_LIST));
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow()->ListView()->ViewMode(), ID_VIEW_LIST);

    int collapsed = 0;
    wxRibbonPage* page = MainFrame()->Ribbon()->GetPage(MainFrame()->Ribbon()->GetActivePage());
    for (wxWindow* w : page->GetChildren())
    {
        if (auto* panel = wxDynamicCast(w, wxRibbonPanel); panel && panel->IsMinimised())
        {
            ++collapsed;
            EXPECT_EQ(panel->GetExpandedPanel(), nullptr) << "the pop-up is still open";
        }
    }
    EXPECT_GT(collapsed, 0) << "the test needs a collapsed panel";
    for (wxWindow* w : wxTopLevelWindows)
        EXPECT_TRUE(w == MainFrame() || !w->IsShown()) << "a pop-up window is still shown";

    // The switches in the pop-up keep working.
    ASSERT_TRUE(ClickRibbon(ID_VIEW_DETAILS));
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow()->ListView()->ViewMode(), ID_VIEW_DETAILS);
}
} // namespace
