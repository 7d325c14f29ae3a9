// Runs GoogleTest inside the editor's application object, without its
// main loop: each test starts and stops the application itself.
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdio>

namespace
{
// The exit status when the display cannot be opened (EX_TEMPFAIL): the test
// wrapper runs such a test again, and only such a test.
constexpr int kNoDisplay = 75;
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does) needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Backups and recovery files of the saves the tests make go to a data
    // folder of the test program's own, never to the user's.
    const wxString dataFolder = wxString::FromUTF8(MakeScratchFolder("quellorin-data"));
    wxSetEnv("XDG_DATA_HOME", dataFolder);
    wxSetEnv("LOCALAPPDATA", dataFolder);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "The display could not be opened.\n");
        return kNoDisplay;
    }
    // Errors go to the test output, never into a dialog; a failed
    // assertion of the toolkit fails the test instead of waiting for a user.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
        ADD_FAILURE_AT(file.utf8_str(), line)
            << "wxWidgets assertion in " << func.utf8_str() << ": " << cond.utf8_str() << " " << msg.utf8_str();
    });
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::u8path(dataFolder.utf8_str().data()), ignored);
    return result;
}
