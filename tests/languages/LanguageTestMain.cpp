// Entry point of the language library tests: starts wxWidgets for the whole run (the
// tests build menus and ribbons in real windows) and makes every wxWidgets assertion a
// test failure instead of a dialog.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <iostream>
#include <string>

namespace
{
void FailOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message)
{
    const std::string where = file.utf8_string();
    ADD_FAILURE_AT(where.c_str(), line)
        << "wxWidgets assertion \"" << condition.utf8_string() << "\" in " << function.utf8_string()
        << ": " << message.utf8_string();
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery at build time only lists the tests and needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::cerr << "wxWidgets could not start; these tests need a display "
                     "(run them under xvfb-run -a)\n";
        return 75; // no display: RunOnDisplay.sh starts the tests again
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssert);

    const int result = RUN_ALL_TESTS();

    wxEntryCleanup();
    return result;
}
