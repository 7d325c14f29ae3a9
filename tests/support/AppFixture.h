// Starts and stops the editor for a test, with a settings store and a
// folder of the test's own, and answers its message boxes.
#pragma once

#include "document/Quellorin9750App.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <string>
#include <vector>

class CQuellorin9750Doc;

struct CShownMessage
{
    wxString text;
    long style;
};

class AppFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // What the tests (and the test tables that drive commands) use.
    CQuellorin9750App& App() { return wxGetApp(); }
    // Runs the start-up as the program does; the program's language
    // libraries are found in the build's bin folder unless `exeDir` says else.
    bool Start(const wxString& exeDir = wxString());
    // Closes every document (answering "no" to saving), destroys the main
    // window and writes the settings, as the end of the program does.
    void Stop();
    // The settings store as a later start would read it.
    long StoredLong(const wxString& key, long fallback = -1);
    void Store(const wxString& key, long value);

    CQuellorin9750Doc* NewDocument();
    CQuellorin9750Doc* OpenDocument(const wxString& path);
    // Sends a command (by its command id) as a click on the ribbon or a menu would.
    void Command(int id);
    // Asks the update handlers about a command: {enabled, checked}.
    std::pair<bool, bool> CommandState(int id);
    // Lets posted events and delayed deletions run.
    void Flush();
    wxString TempPath(const wxString& name) const;
    void WriteBuiltinTo(const wxString& path) const;

    std::vector<CShownMessage> messages;
    int answer = wxNO;
    wxString tempDir;
    wxString configPath;
    bool started = false;
};
