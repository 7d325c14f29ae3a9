// What the options sheet and the about box need of every language library:
// the page templates with their controls, the pictures, and a prompt for
// every ribbon command.
#include "languages/LanguageLibrary.h"
#include "languages/ResourceIds.h"
#include "languages/WindowIds.h"
#include "options/OptionsIds.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <ostream>
#include <string>

// Names the language in test output.
void PrintTo(const LanguageEntry& language, std::ostream* out)
{
    *out << language.abbreviation;
}

namespace
{
// Each language's library is found from the program's base name in the binary directory and the
// language's abbreviation.
wxString LibraryPath(const char* abbreviation)
{
    return CLanguageLibrary::PathFor(wxString(QUELLORIN_BIN_DIR) + "/quellorin9750", abbreviation);
}

// Resources are named by their decimal id, so id 102 is looked up as "102".
wxString Name(int id)
{
    return wxString::Format("%d", id);
}

// Each test runs once for every entry of kLanguageLibraries and loads that language's library
// afresh.
class OptionsResources : public ::testing::TestWithParam<LanguageEntry>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(library.Load(LibraryPath(GetParam().abbreviation)));
        // wxWidgets image handlers are shared by the whole process, so the PNG handler is added
        // only by the first test that finds none.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        // Loaded panels take this frame as their parent, so destroying it in TearDown removes them
        // as well.
        frame = new wxFrame(nullptr, wxID_ANY, "templates");
    }
    void TearDown() override { frame->Destroy(); }

    CLanguageLibrary library;
    wxFrame* frame = nullptr;
};

TEST_P(OptionsResources, PageTemplatesCarryTheirControls)
{
    const struct
    {
        int templateId;
        std::vector<int> controls;
    } templates[] = {
        {IDD_RESOURCE_PAGE,
         {IDC_SUPPORT_BUTTON, IDC_ABOUT_BUTTON, IDC_RESOURCE_HEADING, IDC_RESOURCE_SUBHEADING,
          IDC_LINK, IDC_LINK_2}},
        {IDD_CONCRETE_PAGE,
         {IDC_SATELLITE_ORDER, IDC_FAV_HOLD_SELECTION, IDC_FAV_NUMBERING, IDC_PASTE_FAVOURITES,
          IDC_SPARE_OPTION, IDC_LINK}},
        {IDD_APP_OPTION_PAGE,
         {IDC_TOOLTIPS, IDC_OPTIONS_NOTICE, IDC_STATUS_BAR, IDC_CHANNEL_BACK_COLOR,
          IDC_CHANNEL_TEXT_COLOR, IDC_TREE_BACK_COLOR, IDC_TREE_TEXT_COLOR, IDC_LINK}},
        {IDD_CREDITS_PAGE, {IDC_CREDITS_1, IDC_CREDITS_2, IDC_CREDITS_3}},
    };
    for (const auto& t : templates)
    {
        SCOPED_TRACE(t.templateId);
        wxPanel* page = library.Resource()->LoadPanel(frame, Name(t.templateId));
        ASSERT_NE(page, nullptr);
        const wxXmlNode* node = library.Resource()->GetResourceNode(Name(t.templateId));
        ASSERT_NE(node, nullptr);
        bool titled = false;
        // A template counts as titled when its resource node has a title child with text in it.
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            titled |= child->GetName() == "title" && !child->GetNodeContent().empty();
        EXPECT_TRUE(titled);
        // The colour pickers' places are named after their control ids.
        for (int control : t.controls)
            EXPECT_TRUE(page->FindWindow(control) || page->FindWindow(Name(control) + "_container"))
                << control;
    }
    // The spare option's entries come with the template; its default is entry 1.
    wxPanel* concrete = library.Resource()->LoadPanel(frame, Name(IDD_CONCRETE_PAGE));
    // dynamic_cast yields null when the control is missing or is not a choice, and either case
    // fails the next check.
    auto* spare = dynamic_cast<wxChoice*>(concrete->FindWindow(IDC_SPARE_OPTION));
    ASSERT_NE(spare, nullptr);
    EXPECT_GE(spare->GetCount(), 2u);
}

TEST_P(OptionsResources, AboutBoxKeepsAPlaceForTheCredits)
{
    // LoadDialog fills a dialog that was created empty by the default constructor.
    auto* dialog = new wxDialog;
    ASSERT_TRUE(library.Resource()->LoadDialog(dialog, frame, Name(IDD_ABOUTBOX)));
    EXPECT_FALSE(dialog->GetTitle().empty());
    wxWindow* place = dialog->FindWindow(Name(IDC_ABOUT_CREDITS) + "_container");
    ASSERT_NE(place, nullptr);
    // The place has the 888 x 283 size of the credits control that the about box test expects.
    EXPECT_EQ(place->GetSize(), wxSize(888, 283));
    dialog->Destroy();
}

TEST_P(OptionsResources, PicturesOfTheHeadersAndThePageIcons)
{
    for (int id = 327; id <= 330; ++id)
        EXPECT_TRUE(library.Resource()->LoadBitmap(Name(id)).IsOk()) << id;
    // The page icons come as one strip: four 32 x 32 icons side by side, 128 x 32 in all, one for
    // each options page.
    const wxBitmap icons = library.Resource()->LoadBitmap(Name(IDB_PAGE_ICONS));
    ASSERT_TRUE(icons.IsOk());
    EXPECT_EQ(icons.GetSize(), wxSize(4 * 32, 32));
}

TEST_P(OptionsResources, EveryRibbonCommandHasADescriptionAndATitle)
{
    for (int command : kRibbonCommands)
    {
        if (command == ID_WINDOW_MANAGER) // its string is the window list's own caption
            continue;
        // A ribbon prompt holds the description, a newline and the title. Both parts must be
        // present, and a second newline would split the title.
        const wxString prompt = library.String(command);
        EXPECT_FALSE(prompt.BeforeFirst('\n').empty()) << command;
        EXPECT_FALSE(prompt.AfterFirst('\n').empty()) << command;
        EXPECT_EQ(prompt.Freq('\n'), 1u) << command;
    }
}

// Each instance is named after its language abbreviation, so a failure shows which library it
// concerns.
INSTANTIATE_TEST_SUITE_P(AllLanguages, OptionsResources, ::testing::ValuesIn(kLanguageLibraries),
                         [](const ::testing::TestParamInfo<LanguageEntry>& info)
                         { return std::string(info.param.abbreviation); });
} // namespace
