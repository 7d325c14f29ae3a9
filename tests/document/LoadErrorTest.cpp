// A refused file in every language: the message and its detail line come
// from the language library, under the error icon.
#include "AppFixture.h"

#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"

#include <fstream>

namespace
{
using LoadError = AppFixture;

// Each pass stores a language and then starts the program, so that language is the running one.
// `Stop` at the end of the pass lets the next `Start` pick up the next language.
TEST_F(LoadError, TheReasonSpeaksTheRunningLanguageUnderTheErrorIcon)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    // One byte more than the header says.
    std::ofstream(std::string(path.utf8_str()), std::ios::binary | std::ios::app) << 'x';
    const wxString english = "the file length does not match the length in its header";
    for (const LanguageEntry& language : kLanguageLibraries)
    {
        SCOPED_TRACE(language.abbreviation);
        Store("Language/ActiveLanguage", language.languageId);
        ASSERT_TRUE(Start());
        messages.clear();
        EXPECT_EQ(OpenDocument(path), nullptr);
        ASSERT_EQ(messages.size(), 1u);
        const wxString reason = ResourceString(IDS_REASON_LENGTH);
        // The reason must come from the running language's library and close the message in
        // parentheses.
        EXPECT_TRUE(messages[0].text.EndsWith("(" + reason + ")")) << messages[0].text;
        if (language.languageId != LANGUAGE_ENGLISH)
        {
            EXPECT_FALSE(messages[0].text.Contains(english)) << messages[0].text;
        }
        // Only the icon bits are compared, so other style flags do not matter.
        EXPECT_EQ(messages[0].style & wxICON_MASK, wxICON_ERROR);
        Stop();
    }
}

TEST_F(LoadError, AFailedSaveSaysWhyInTheRunningLanguage)
{
    Store("Language/ActiveLanguage", LANGUAGE_GERMAN);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->OnSaveDocument(TempPath("missing/folder.cdb")));
    ASSERT_EQ(messages.size(), 1u);
    // Only the text before the first '%' placeholder is compared, since the message fills in the
    // path there.
    EXPECT_TRUE(messages[0].text.Contains(ResourceString(IDS_REASON_CANNOT_WRITE).BeforeFirst('%')))
        << messages[0].text;
    EXPECT_FALSE(messages[0].text.Contains("cannot write")) << messages[0].text;
    EXPECT_EQ(messages[0].style & wxICON_MASK, wxICON_ERROR);
}
} // namespace
