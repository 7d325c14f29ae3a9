// No caption of the options sheet is cut, in any language, on any page:
// each caption's text is measured against the window that shows it.
#include "AppFixture.h"

#include "languages/ResourceIds.h"
#include "options/OptionsPage.h"
#include "options/OptionsPropSheet.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <functional>

namespace
{
using OptionsCaptions = AppFixture;

// Every captioned window below `window` whose caption is wider than it.
void FindCutCaptions(wxWindow& window, std::vector<wxString>& cut)
{
    for (wxWindow* child : window.GetChildren())
    {
        if (!child->IsShown())
            continue;
        const wxString label = wxControl::RemoveMnemonics(child->GetLabel());
        int needed = 0;
        if (dynamic_cast<wxStaticBox*>(child))
            // The frame's corners on both sides of its caption.
            needed = child->GetTextExtent(label).x + 2 * child->GetCharWidth();
        else if (dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxRadioButton*>(child))
            // The box or circle in front of the text.
            needed = child->GetTextExtent(label).x + child->GetCharHeight();
        else if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxButton*>(child))
            needed = child->GetTextExtent(label).x;
        // A text that wraps may take several lines.
        const bool wraps =
            dynamic_cast<wxStaticText*>(child) && child->GetSize().y >= 2 * child->GetCharHeight();
        if (!label.empty() && !wraps && needed > child->GetSize().x)
            cut.push_back(wxString::Format("%s (%d of %d)", label, child->GetSize().x, needed));
        FindCutCaptions(*child, cut);
    }
}

TEST_F(OptionsCaptions, NoCaptionIsCutInAnyLanguageOnAnyPage)
{
    for (const LanguageEntry& language : kLanguageLibraries)
    {
        SCOPED_TRACE(language.abbreviation);
        Store("Language/ActiveLanguage", language.languageId);
        ASSERT_TRUE(Start());
        int pages = 0;
        COptionsPropSheet::SetRunner(
            [this, &pages](COptionsPropSheet& sheet)
            {
                sheet.Show();
                Flush();
                for (size_t i = 0; i < sheet.Pages().size(); ++i)
                {
                    sheet.GetBookCtrl()->SetSelection(i);
                    Flush();
                    std::vector<wxString> cut;
                    FindCutCaptions(*sheet.Pages()[i], cut);
                    for (const wxString& caption : cut)
                        ADD_FAILURE() << "page " << i << ": " << caption.utf8_string();
                    ++pages;
                }
                sheet.Hide();
                return static_cast<int>(wxID_CANCEL);
            });
        Command(ID_OPTIONS);
        COptionsPropSheet::SetRunner(nullptr);
        EXPECT_EQ(pages, 4);
        Stop();
    }
}
} // namespace
