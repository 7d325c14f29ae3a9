// The options sheet, driven through the options commands with its controls
// answered by the test.
#include "AppFixture.h"
#include "HintSpy.h"

#include "channellist/Quellorin9750View.h"
#include "channellist/SortListCtrl.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "options/AboutDlg.h"
#include "options/AppOptionPage.h"
#include "options/ColorButton.h"
#include "options/OptionsConcretePage.h"
#include "options/OptionsIds.h"
#include "options/OptionsPropSheet.h"
#include "options/PageHeader.h"
#include "options/ResourcePage.h"
#include "ui/ToolTips.h"
#include "tree/LeftView.h"

#include <set>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/hyperlink.h>
#include <wx/imaglist.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <vector>

namespace
{
// Each test starts the application first. TearDown clears both runners so that a runner left
// behind by a failed test cannot answer a dialog in the next one.
class OptionsSheet : public AppFixture
{
  protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        COptionsPropSheet::SetRunner(nullptr);
        CAboutDlg::SetRunner(nullptr);
        AppFixture::TearDown();
    }

    // Runs an options command; `answer` plays the user on the shown sheet.
    void Options(int command, std::function<int(COptionsPropSheet&)> answer)
    {
        // The runner takes the place of the sheet's modal loop. The sheet is shown and flushed so
        // its pages are laid out, `answer` acts as the user, and its result becomes the sheet's
        // return code.
        COptionsPropSheet::SetRunner(
            [this, answer](COptionsPropSheet& sheet)
            {
                sheet.Show();
                Flush();
                const int result = answer(sheet);
                sheet.Hide();
                return result;
            });
        // The runner has finished once Command returns, so captured values can be checked right
        // after this call.
        Command(command);
        COptionsPropSheet::SetRunner(nullptr);
    }

    // SetSelection sends no choice event, so the page only sees the new entry when it reads its
    // lists itself, as it does on OK in the tests below.
    static void Select(COptionsPage& page, int listId, int index)
    {
        auto* list = page.Find<wxChoice>(listId);
        ASSERT_NE(list, nullptr) << listId;
        list->SetSelection(index);
    }

    // SetValue sends no event either, so the checkbox event is built and sent by hand, with the
    // new state in its int as a real click would report it.
    static void Click(COptionsPage& page, int checkId)
    {
        auto* check = page.Find<wxCheckBox>(checkId);
        ASSERT_NE(check, nullptr) << checkId;
        check->SetValue(!check->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, checkId);
        event.SetEventObject(check);
        event.SetInt(check->GetValue());
        check->ProcessWindowEvent(event);
    }
};

// Colour picks reach the settings and the views while the sheet is open, and Cancel must restore
// the four colours that were held before it opened.
TEST_F(OptionsSheet, PickedColoursShowAtOnceAndCancelPutsAllFourBack)
{
    ASSERT_NE(NewDocument(), nullptr);
    CChildFrame* child = MainFrame()->ActiveDocumentWindow();
    wxWindow* list = child->ListView()->List();
    wxWindow* tree = child->TreeView()->Tree();
    CAppSettings& settings = App().settings;
    // A copy, taken before the sheet opens, of what Cancel must restore.
    const CAppSettings before = settings;
    // A default-constructed settings object holds the built-in colours that the automatic entry
    // returns to.
    const CAppSettings builtIn;

    const struct
    {
        int picker;
        // A pointer to member lets one loop read and compare each of the four colour settings.
        wxColour CAppSettings::*setting;
        wxWindow* view;
        bool background;
    } pickers[] = {
        {IDC_CHANNEL_BACK_COLOR, &CAppSettings::channelBackColor, list, true},
        {IDC_CHANNEL_TEXT_COLOR, &CAppSettings::channelTextColor, list, false},
        {IDC_TREE_BACK_COLOR, &CAppSettings::treeBackColor, tree, true},
        {IDC_TREE_TEXT_COLOR, &CAppSettings::treeTextColor, tree, false},
    };
    auto shown = [](wxWindow* view, bool background)
    { return background ? view->GetBackgroundColour() : view->GetForegroundColour(); };
    const wxColour picked(200, 10, 120);

    Options(ID_OPTIONS,
            [&](COptionsPropSheet& sheet)
            {
                for (const auto& p : pickers)
                {
                    SCOPED_TRACE(p.picker);
                    CColorButton* picker = sheet.AppOptionPage().Picker(p.picker);
                    EXPECT_NE(picker, nullptr);
                    if (!picker)
                        continue;
                    // Each picker opens on the colour stored in its setting.
                    EXPECT_EQ(picker->GetColor(), before.*p.setting);
                    EXPECT_EQ(picker->Columns(), 10);
                    EXPECT_EQ(picker->AutomaticLabel(), ResourceString(IDS_COLOUR_AUTOMATIC));
                    EXPECT_EQ(picker->OtherLabel(), ResourceString(IDS_COLOUR_MORE));

                    // Choose acts like the user picking a colour, so the setting and the view must
                    // change at once.
                    picker->Choose(picked);
                    Flush();
                    EXPECT_EQ(settings.*p.setting, picked);
                    EXPECT_EQ(shown(p.view, p.background), picked);

                    // The automatic entry restores the built-in colour, not the one held before
                    // the sheet opened.
                    picker->ChooseAutomatic();
                    Flush();
                    EXPECT_EQ(settings.*p.setting, builtIn.*p.setting);
                    // Picking again leaves all four colours changed, so Cancel has four of them to
                    // undo.
                    picker->Choose(picked);
                }
                Flush();
                // Whatever the views show now, Cancel must make both draw the old colours.
                list->SetBackgroundColour(*wxGREEN);
                tree->SetBackgroundColour(*wxGREEN);
                return wxID_CANCEL;
            });
    // Flush lets whatever the sheet posts on closing reach the views before they are checked.
    Flush();
    for (const auto& p : pickers)
    {
        EXPECT_EQ(settings.*p.setting, before.*p.setting) << p.picker;
        EXPECT_EQ(shown(p.view, p.background), before.*p.setting) << p.picker;
    }
}

TEST_F(OptionsSheet, PickedColoursStayAfterOk)
{
    ASSERT_NE(NewDocument(), nullptr);
    Options(ID_OPTIONS,
            [&](COptionsPropSheet& sheet)
            {
                sheet.AppOptionPage().Picker(IDC_TREE_BACK_COLOR)->Choose(*wxRED);
                return wxID_OK;
            });
    // OK keeps the picked colour, both in the settings and on the tree of the open document.
    EXPECT_EQ(App().settings.treeBackColor, *wxRED);
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow()->TreeView()->Tree()->GetBackgroundColour(),
              *wxRED);
}

// Hints reach the document only when OK closes the sheet, one for each changed option, in a fixed
// order: resort satellites, rebuild tree, favourites numbering.
TEST_F(OptionsSheet, ChangedOptionsSendTheirHintsOnOkOnlyInOrder)
{
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // Attached to the document, the spy lists the hints it receives in `hints`.
    auto* spy = new CHintSpy;
    spy->SetDocument(doc);

    const struct
    {
        int command;
        // The page the sheet opens on: ID_OPTIONS opens on page 0 and ID_OPTIONS_LIST on page 1.
        size_t page;
        int result;
        // These flags choose which lists the runner changes. Comparing the cases shows that the
        // satellite order sends kHintResortSatellites, the spare option sends kHintRebuildTree and
        // the numbering sends kHintFavouritesNumbering.
        bool order, numbering, spare;
        std::vector<int> hints;
    } cases[] = {
        {ID_OPTIONS, 0, wxID_OK, true, false, true, {kHintResortSatellites, kHintRebuildTree}},
        {ID_OPTIONS_LIST,
         1,
         wxID_OK,
         true,
         true,
         false,
         {kHintResortSatellites, kHintFavouritesNumbering}},
        {ID_OPTIONS,
         0,
         wxID_OK,
         true,
         true,
         true,
         {kHintResortSatellites, kHintRebuildTree, kHintFavouritesNumbering}},
        {ID_OPTIONS_LIST, 1, wxID_OK, false, true, false, {kHintFavouritesNumbering}},
        {ID_OPTIONS, 0, wxID_OK, false, false, false, {}},
        {ID_OPTIONS, 0, wxID_CANCEL, true, true, true, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << "command " << c.command << " order " << c.order << " numbering "
                     << c.numbering << " spare " << c.spare << " result " << c.result);
        // The order is read anew in each case because the earlier OK cases changed it.
        const int order = App().settings.satelliteOrder;
        // 99 is no page index, so a runner that never ran fails the page check.
        size_t page = 99;
        Options(c.command,
                [&](COptionsPropSheet& sheet)
                {
                    page = sheet.GetBookCtrl()->GetSelection();
                    COptionsConcretePage& concrete = sheet.ConcretePage();
                    // (order + 1) % 3 picks a different one of the three orders, e.g. 2 becomes 0.
                    // The numbering and spare lists have two entries, so selecting the entry the
                    // setting does not hold changes it.
                    if (c.order)
                        Select(concrete, IDC_SATELLITE_ORDER, (order + 1) % 3);
                    if (c.numbering)
                        Select(concrete, IDC_FAV_NUMBERING, App().settings.favouritesNumbering ? 0 : 1);
                    if (c.spare)
                        Select(concrete, IDC_SPARE_OPTION, App().settings.spareOption ? 0 : 1);
                    // Clearing here drops anything that was sent while the sheet was open, so only
                    // the hints sent on closing are compared.
                    spy->hints.clear();
                    return c.result;
                });
        EXPECT_EQ(page, c.page);
        EXPECT_EQ(spy->hints, c.hints);
        // The setting moves only when the order was changed and the sheet closed with OK; Cancel
        // leaves it as it was.
        EXPECT_EQ(App().settings.satelliteOrder,
                  c.order && c.result == wxID_OK ? (order + 1) % 3 : order);
    }
    delete spy;
}

// The options must change even when there is no document window to receive hints.
TEST_F(OptionsSheet, WithoutADocumentWindowTheOptionsStillChange)
{
    ASSERT_EQ(MainFrame()->ActiveDocumentWindow(), nullptr);
    Options(ID_OPTIONS,
            [&](COptionsPropSheet& sheet)
            {
                Select(sheet.ConcretePage(), IDC_SATELLITE_ORDER, 2);
                Select(sheet.ConcretePage(), IDC_FAV_NUMBERING, 0);
                sheet.AppOptionPage().Picker(IDC_CHANNEL_BACK_COLOR)->Choose(*wxBLUE);
                return wxID_OK;
            });
    EXPECT_EQ(App().settings.satelliteOrder, 2);
    EXPECT_EQ(App().settings.favouritesNumbering, 0);
    EXPECT_EQ(App().settings.channelBackColor, *wxBLUE);
}

TEST_F(OptionsSheet, ListsShowTheSettingsAndStoreTheEntriesValues)
{
    CQuellorin9750App& app = App();
    // Known values before the sheet opens, so the first selection of each list can be checked.
    app.settings.satelliteOrder = 2;
    app.settings.favHoldSelection = 0;
    app.settings.favouritesNumbering = 0;
    app.settings.pasteFavourites = 0;
    app.settings.spareOption = 0;
    Options(ID_OPTIONS_LIST,
            [&](COptionsPropSheet& sheet)
            {
                COptionsConcretePage& page = sheet.ConcretePage();
                const struct
                {
                    int list;
                    int selectedText;
                } shown[] = {
                    {IDC_SATELLITE_ORDER, IDS_SATELLITE_ORDER_TABLE},
                    {IDC_FAV_HOLD_SELECTION, IDS_FAV_SELECTION_CLEAR},
                    {IDC_FAV_NUMBERING, IDS_FAV_NUMBERING_POSITION},
                    {IDC_PASTE_FAVOURITES, IDS_PASTE_KEEP_FAVOURITES},
                };
                // Each list shows the entry text for the stored value, read from the resources of
                // the running language.
                for (const auto& s : shown)
                    EXPECT_EQ(page.Find<wxChoice>(s.list)->GetStringSelection(),
                              ResourceString(s.selectedText))
                        << s.list;
                // The spare option's entries come with the template, so only its index is checked.
                EXPECT_EQ(page.Find<wxChoice>(IDC_SPARE_OPTION)->GetSelection(), 0);
                // The numbering list offers "positions" (0) before "1, 2, 3" (1).
                EXPECT_EQ(page.Find<wxChoice>(IDC_FAV_NUMBERING)->GetString(1),
                          ResourceString(IDS_FAV_NUMBERING_CONSECUTIVE));

                // Every list is moved to its other value, and OK must store each entry's index.
                Select(page, IDC_SATELLITE_ORDER, 0);
                Select(page, IDC_FAV_HOLD_SELECTION, 1);
                Select(page, IDC_FAV_NUMBERING, 1);
                Select(page, IDC_PASTE_FAVOURITES, 1);
                Select(page, IDC_SPARE_OPTION, 1);
                return wxID_OK;
            });
    EXPECT_EQ(app.settings.satelliteOrder, 0);
    EXPECT_EQ(app.settings.favHoldSelection, 1);
    EXPECT_EQ(app.settings.favouritesNumbering, 1);
    EXPECT_EQ(app.settings.pasteFavourites, 1);
    EXPECT_EQ(app.settings.spareOption, 1);
}

// The tooltip choice is one list index that stands for two flags; each of the three indices must
// convert to the flags and back again.
TEST(ToolTipChoice, IndexRoundTripsThroughTheTwoSettings)
{
    const struct
    {
        int index, showToolTips, showToolTipDescr;
    } cases[] = {
        {kToolTipsWithDescriptions, 1, 1},
        {kToolTipsWithoutDescriptions, 1, 0},
        {kNoToolTips, 0, 0},
    };
    for (const auto& c : cases)
    {
        int tips = -1, descr = -1;
        ToolTipSettings(c.index, tips, descr);
        EXPECT_EQ(tips, c.showToolTips) << c.index;
        EXPECT_EQ(descr, c.showToolTipDescr) << c.index;
        EXPECT_EQ(ToolTipIndex(tips, descr), c.index);
    }
    // Descriptions without tooltips mean no tooltips.
    EXPECT_EQ(ToolTipIndex(0, 1), kNoToolTips);
}

// The tooltip the ribbon shows for a command, after the pointer moved onto its button.
wxString RibbonToolTip(int command)
{
    // Every ribbon page is searched, depth first, for the button bar that holds the command's
    // button.
    wxRibbonBar* ribbon = MainFrame()->Ribbon();
    for (size_t page = 0; page < ribbon->GetPageCount(); ++page)
    {
        std::vector<wxWindow*> windows{ribbon->GetPage(page)};
        while (!windows.empty())
        {
            wxWindow* window = windows.back();
            windows.pop_back();
            auto* bar = wxDynamicCast(window, wxRibbonButtonBar);
            // WindowIdOf gives the window id the ribbon uses for a command; windows that are not
            // such a bar have their children searched.
            if (!bar || !bar->GetItemById(WindowIdOf(command)))
            {
                windows.insert(windows.end(), window->GetChildren().begin(),
                               window->GetChildren().end());
                continue;
            }
            // The page is made active and updated first, so the button's rectangle is laid out
            // before the pointer moves onto it.
            ribbon->SetActivePage(page);
            ribbon->Update();
            wxTheApp->Yield(true);
            wxMouseEvent move(wxEVT_MOTION);
            // A point 4 pixels inside the button's top left corner lies on the button.
            move.SetPosition(bar->GetItemRect(WindowIdOf(command)).GetPosition() + wxPoint(4, 4));
            move.SetEventObject(bar);
            bar->ProcessWindowEvent(move);
            wxTheApp->ProcessPendingEvents();
            // A bar with no tooltip counts as an empty text.
            return bar->GetToolTip() ? bar->GetToolTipText() : wxString();
        }
    }
    // Reached only when no page holds such a bar.
    ADD_FAILURE() << "no ribbon button for " << command;
    return wxString();
}

TEST_F(OptionsSheet, TooltipChoiceDrivesRibbonAndToolbarTooltips)
{
    // A toolbar with one tool checks that toolbar tooltips follow the choice as well as the
    // ribbon's.
    auto* toolbar = new wxToolBar(MainFrame(), wxID_ANY);
    toolbar->AddTool(4711, "Expand", wxArtProvider::GetBitmap(wxART_PLUS, wxART_TOOLBAR), "",
                     wxITEM_NORMAL);
    // The long help plays the part of the description, which follows the name when descriptions
    // are on.
    toolbar->SetToolLongHelp(4711, "Open every group");
    toolbar->Realize();

    // A resource prompt holds the description before the newline and the title after it; the
    // ribbon shows them the other way round, title first.
    const wxString prompt = ResourceString(ID_OPTIONS);
    const wxString title = prompt.AfterFirst('\n');
    const wxString description = prompt.BeforeFirst('\n');
    ASSERT_FALSE(title.empty() || description.empty()) << prompt;
    // The expected ribbon and toolbar tips for each choice; with no tooltips both are empty.
    const struct
    {
        int index;
        wxString ribbon, tool;
    } cases[] = {
        {kToolTipsWithoutDescriptions, title, "Expand"},
        {kNoToolTips, "", ""},
        {kToolTipsWithDescriptions, title + "\n" + description, "Expand\nOpen every group"},
    };
    for (const auto& c : cases)
    {
        Options(ID_OPTIONS,
                [&](COptionsPropSheet& sheet)
                {
                    Select(sheet.AppOptionPage(), IDC_TOOLTIPS, c.index);
                    return wxID_OK;
                });
        // The pair of settings stored on OK must map back to the chosen index.
        EXPECT_EQ(ToolTipIndex(App().settings.showToolTips, App().settings.showToolTipDescr),
                  c.index);
        EXPECT_EQ(RibbonToolTip(ID_OPTIONS), c.ribbon) << c.index;
        EXPECT_EQ(toolbar->GetToolShortHelp(4711), c.tool) << c.index;
    }
    // The sheet opens on the stored choice.
    App().settings.showToolTips = 0;
    // With showToolTips at 0 the index is kNoToolTips, whatever showToolTipDescr holds.
    Options(ID_OPTIONS,
            [&](COptionsPropSheet& sheet)
            {
                EXPECT_EQ(sheet.AppOptionPage().Find<wxChoice>(IDC_TOOLTIPS)->GetSelection(),
                          kNoToolTips);
                return wxID_CANCEL;
            });
    toolbar->Destroy();
}

// Pressing a ribbon button removes its tooltip, and a hover during the dialog's own event loop
// must not bring it back.
TEST_F(OptionsSheet, APressedRibbonButtonTakesItsTooltipAwayBeforeADialogOpens)
{
    ASSERT_FALSE(RibbonToolTip(ID_OPTIONS).empty());
    wxRibbonButtonBar* bar = nullptr;
    std::vector<wxWindow*> windows{MainFrame()->Ribbon()};
    // The search stops at the first bar that holds the options button.
    while (!windows.empty() && !bar)
    {
        wxWindow* window = windows.back();
        windows.pop_back();
        bar = wxDynamicCast(window, wxRibbonButtonBar);
        if (bar && !bar->GetItemById(WindowIdOf(ID_OPTIONS)))
            bar = nullptr;
        windows.insert(windows.end(), window->GetChildren().begin(), window->GetChildren().end());
    }
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetToolTip(), nullptr);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(bar->GetItemRect(WindowIdOf(ID_OPTIONS)).GetPosition() + wxPoint(4, 4));
    press.SetEventObject(bar);
    bar->ProcessWindowEvent(press);
    EXPECT_EQ(bar->GetToolTip(), nullptr) << "gone when the button is pressed";

    // A hover that arrives while the sheet runs its own loop shows no tip.
    Options(ID_OPTIONS,
            [&](COptionsPropSheet&)
            {
                // Activating a nested loop makes the hover arrive while a loop other than the main
                // one runs, as it would under a modal dialog.
                wxEventLoop nested;
                wxEventLoopActivator active(&nested);
                wxMouseEvent move(wxEVT_MOTION);
                move.SetPosition(press.GetPosition());
                move.SetEventObject(bar);
                bar->ProcessWindowEvent(move);
                Flush();
                EXPECT_EQ(bar->GetToolTip(), nullptr) << "none above a dialog";
                return wxID_CANCEL;
            });
}

// The status bar check switches the frame's status bar as soon as it is clicked.
TEST_F(OptionsSheet, StatusBarCheckTogglesTheStatusBarAtOnce)
{
    wxStatusBar* bar = MainFrame()->GetStatusBar();
    ASSERT_TRUE(bar->IsShown());
    Options(ID_OPTIONS,
            [&](COptionsPropSheet& sheet)
            {
                CAppOptionPage& page = sheet.AppOptionPage();
                EXPECT_TRUE(page.Find<wxCheckBox>(IDC_STATUS_BAR)->GetValue());
                EXPECT_FALSE(page.Find<wxCheckBox>(IDC_OPTIONS_NOTICE)->GetValue());
                Click(page, IDC_STATUS_BAR);
                EXPECT_FALSE(bar->IsShown());
                Click(page, IDC_OPTIONS_NOTICE); // the main frame takes no notice
                EXPECT_FALSE(bar->IsShown());
                Click(page, IDC_STATUS_BAR);
                EXPECT_TRUE(bar->IsShown());
                // Starting from shown, this third click on the status bar check leaves it hidden
                // as the sheet closes.
                Click(page, IDC_STATUS_BAR);
                return wxID_CANCEL;
            });
    // Cancel does not undo it: the status bar was switched, not a setting.
    EXPECT_FALSE(bar->IsShown());
}

// The about button posts its request, so the about box opens only after events are flushed; the
// about command then opens it a second time.
TEST_F(OptionsSheet, AboutButtonOpensTheAboutBox)
{
    int shown = 0;
    CAboutDlg::SetRunner(
        [&](CAboutDlg&)
        {
            ++shown;
            return wxID_OK;
        });
    Options(ID_OPTIONS,
            [&](COptionsPropSheet& sheet)
            {
                auto* about = sheet.ResourcePage().Find<wxButton>(IDC_ABOUT_BUTTON);
                EXPECT_NE(about, nullptr);
                wxCommandEvent click(wxEVT_BUTTON, IDC_ABOUT_BUTTON);
                click.SetEventObject(about);
                about->ProcessWindowEvent(click);
                EXPECT_EQ(shown, 0) << "posted, not sent";
                Flush();
                EXPECT_EQ(shown, 1);
                return wxID_OK;
            });
    Command(ID_APP_ABOUT);
    EXPECT_EQ(shown, 2);
}

// The sheet shows four pages in a fixed order, each with a header, and the first three with a link
// to the README file.
TEST_F(OptionsSheet, PagesInTheirOrderWithHeadersAndLinksToTheReadme)
{
    Options(ID_OPTIONS,
            [&](COptionsPropSheet& sheet)
            {
                EXPECT_EQ(sheet.GetTitle(), ResourceString(IDS_OPTIONS_CAPTION));
                const int headers[] = {IDS_OPTIONS_PAGE_RESOURCES, IDS_OPTIONS_PAGE_CONCRETE,
                                       IDS_OPTIONS_PAGE_APPLICATION, IDS_OPTIONS_PAGE_CREDITS};
                EXPECT_EQ(sheet.Pages().size(), 4u);
                for (size_t i = 0; i < sheet.Pages().size() && i < 4; ++i)
                {
                    COptionsPage* page = sheet.Pages()[i];
                    EXPECT_EQ(sheet.GetBookCtrl()->GetPage(i), page);
                    EXPECT_FALSE(page->Title().empty()) << i;
                    EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(i), page->Title());
                    EXPECT_EQ(page->Header()->Text(), ResourceString(headers[i]));
                    // The header's height is whatever COptionsPageHeader::Height computes for the
                    // page, and it is at least 60 pixels.
                    EXPECT_EQ(page->Header()->GetSize().y, COptionsPageHeader::Height(*page));
                    EXPECT_GE(page->Header()->GetSize().y, 60);
                    auto* link = page->Find<wxHyperlinkCtrl>(IDC_LINK);
                    if (i < 3)
                    {
                        EXPECT_NE(link, nullptr) << i;
                        if (link)
                        {
                            EXPECT_TRUE(link->GetURL().StartsWith("file:") &&
                                        link->GetURL().EndsWith("README.md"))
                                << link->GetURL();
                        }
                    }
                    // Draw every page once.
                    sheet.GetBookCtrl()->SetSelection(i);
                    Flush();
                }
                // The list look: page names with their icons in a list at the left.
                auto* book = dynamic_cast<wxListbook*>(sheet.GetBookCtrl());
                EXPECT_NE(book, nullptr);
                if (book)
                {
                    // The page list keeps the width given by kListWidth, with one icon for each of
                    // the four pages.
                    EXPECT_EQ(book->GetListView()->GetSize().x, COptionsPropSheet::kListWidth);
                    EXPECT_EQ(book->GetImageList()->GetImageCount(), 4);
                }
                // OK and Cancel only, in the running language: no Apply, no help.
                std::set<wxString> buttons;
                // The buttons are direct children of the sheet, and their labels are compared
                // without mnemonics.
                for (wxWindow* child : sheet.GetChildren())
                {
                    if (auto* button = dynamic_cast<wxButton*>(child))
                        buttons.insert(button->GetLabelText());
                }
                EXPECT_EQ(buttons, (std::set<wxString>{"OK", "Cancel"}));
                return wxID_CANCEL;
            });
}

// KeepOnScreen moves a window into the work area. When the window sticks out, x becomes right -
// width and y becomes bottom - height, e.g. 1600 - 600 = 1000 and 960 - 400 = 560. The left and
// top edges win when the window is too big for the area.
TEST(OptionsSheetPlacement, StaysOnScreen)
{
    const wxRect workArea(0, 0, 1600, 960); // a task bar below it, up to 1000
    const struct
    {
        wxRect window;
        wxPoint expected;
    } cases[] = {
        {{100, 100, 600, 400}, {100, 100}},
        {{-30, -5, 600, 400}, {0, 0}},
        {{1200, 100, 600, 400}, {1000, 100}},
        {{100, 700, 600, 400}, {100, 560}},
        {{1300, 800, 600, 400}, {1000, 560}},
        {{-10, 100, 1700, 400}, {0, 100}}, // wider than the screen: its left edge stays visible
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepOnScreen(c.window, 1600, workArea).GetPosition(), c.expected)
            << c.window.x << "," << c.window.y;
}
} // namespace
