// Starts and stops the editor for a test, with a settings store and a
// folder of the test's own, and answers its message boxes.
#pragma once

#include "app/Quellorin9750App.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CQuellorin9750Doc;
class wxDialog;

struct CShownMessage
{
    wxString text;
    long style = 0;
    // The button labels the message box shows; empty for a button it has not.
    wxString yes, no, ok, cancel;
};

class AppFixture : public ::testing::Test
{
protected:
  AppFixture();
  ~AppFixture() override;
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
  // Clicks the ribbon button of a command with the mouse, as a user does:
  // shows the button's page, opens its panel's pop-up when the panel is
  // collapsed, and presses and releases the button. False when the ribbon
  // has no such button or the click did not reach it.
  bool ClickRibbon(int id);
  // Asks the update handlers about a command: {enabled, checked}.
  std::pair<bool, bool> CommandState(int id);
  // Lets posted events and delayed deletions run.
  void Flush();
  // Lets events run until `done` holds, for at most `milliseconds`; what
  // the toolkit does in the background comes late on a busy machine.
  bool FlushUntil(const std::function<bool()>& done, long milliseconds = 2000);
  // Answers a file dialog (from `dialogs`) as a user who chose `path`.
  int ChooseFile(wxDialog& dialog, const wxString& path);
  wxString TempPath(const wxString& name) const;
  void WriteBuiltinTo(const wxString& path) const;

  std::vector<CShownMessage> messages;
  // The answer to the next message boxes, in order; `answer` once they are used up.
  std::deque<int> answers;
  int answer = wxNO;
  // Answers every other modal dialog (file dialogs, the window list ...)
  // instead of a user; without it a modal dialog fails the test.
  std::function<int(wxDialog&)> dialogs;
  wxString tempDir;
  wxString configPath;
  bool started = false;

private:
  class CDialogHook;
  std::unique_ptr<CDialogHook> dialogHook;
  // The application object's own starting values of the options it keeps
  // for one run; every test starts with them.
  int favouritesNumbering = 0;
  int spareOption = 0;
};
