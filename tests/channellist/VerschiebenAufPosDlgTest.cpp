// The move-to-position dialog, run modally and answered by the test.
#include "AppFixture.h"

#include "channellist/VerschiebenAufPosDlg.h"
#include "frame/MainFrame.h"
#include "languages/LanguageLibrary.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"

#include <wx/button.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <functional>
#include <ostream>

// gtest finds this overload when it prints a LanguageEntry parameter, so a failing case of the
// per-language test below is reported by its abbreviation.
void PrintTo(const LanguageEntry& language, std::ostream* out)
{
    *out << language.abbreviation;
}

namespace
{
// Each test gets a started application and a freshly created move-to-position dialog whose edit
// field and spin button are already found; the tests read the fixture's `messages` to see which
// range messages were shown.
class MoveToPositionDialog : public AppFixture
{
  protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // An ASSERT in SetUp ends the test here, before any member below is set or used.
        ASSERT_TRUE(Start());
        // These tests run the dialog's own modal loop and drive it from inside.
        dialogs = [](wxDialog&) { return static_cast<int>(wxID_NONE); };
        // On the heap: its parent, the main window, may delete it.
        dialog = new CVerschiebenAufPosDlg;
        ASSERT_TRUE(dialog->Create(MainFrame()));
        // dynamic_cast gives null when the id is missing or names another kind of control, and the
        // two asserts below catch either case.
        edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(IDC_POSITION_EDIT));
        spin = dynamic_cast<wxSpinButton*>(dialog->FindWindow(IDC_POSITION_SPIN));
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(spin, nullptr);
    }
    void TearDown() override
    {
        // `dialog` is still null when SetUp stopped before creating it, so this check keeps
        // TearDown from using it.
        if (dialog)
            dialog->Destroy();
        AppFixture::TearDown();
    }

    // Shows the dialog modally and runs `drive` inside its loop; a dialog
    // that `drive` left open is cancelled, so a failing test cannot hang.
    int RunModal(const std::function<void()>& drive)
    {
        // CallAfter queues `drive` until ShowModal's loop below processes events, so `drive` acts
        // on a dialog that is already shown and modal.
        wxTheApp->CallAfter(
            [this, drive]
            {
                drive();
                // Ended, the dialog is hidden at once; on Windows it stays
                // modal until its loop has returned.
                if (dialog->IsModal() && dialog->IsShown())
                {
                    ADD_FAILURE() << "the dialog was left open";
                    dialog->EndModal(wxID_CANCEL);
                }
            });
        // Returns the code the dialog was ended with: wxID_OK after an accepted OK, wxID_CANCEL
        // after Cancel or the fallback above.
        return dialog->ShowModal();
    }

    void Type(const wxString& text) { edit->SetValue(text); }
    // Sends the button its own click event, as a mouse click would; the dialog's handlers decide
    // whether it closes.
    void Press(int buttonId)
    {
        wxWindow* button = dialog->FindWindow(buttonId);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, buttonId);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    // One click on an arrow of the spin button: the step notification, then
    // the change, as the button sends them.
    void Step(bool up)
    {
        wxSpinEvent step(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, IDC_POSITION_SPIN);
        step.SetEventObject(spin);
        // The step event carries the position the arrow would move to: the spin's current value
        // plus or minus one.
        step.SetPosition(spin->GetValue() + (up ? 1 : -1));
        spin->ProcessWindowEvent(step);
        wxSpinEvent changed(wxEVT_SPIN, IDC_POSITION_SPIN);
        changed.SetEventObject(spin);
        // The change event reuses the step event's position after its handlers have run.
        changed.SetPosition(step.GetPosition());
        spin->ProcessWindowEvent(changed);
    }
    wxString RangeMessage(int minimum, int maximum) const
    {
        // The expected message is formatted from the same resource string the dialog uses, with
        // the range's two bounds.
        return wxString::Format(ResourceString(IDS_NUMBER_RANGE_PROMPT), minimum, maximum);
    }

    CVerschiebenAufPosDlg* dialog = nullptr;
    wxTextCtrl* edit = nullptr;
    wxSpinButton* spin = nullptr;
};

TEST_F(MoveToPositionDialog, WithMaximumOneOnlyOneIsAcceptedAndSteppingStaysThere)
{
    dialog->SetRange(1, 1);
    const int result = RunModal(
        [this]
        {
            EXPECT_EQ(edit->GetValue(), "1");
            // With 1 as both bounds, every click up or down must leave "1" in the field.
            for (bool up : {true, true, false, false, true})
            {
                Step(up);
                EXPECT_EQ(edit->GetValue(), "1");
            }
            // "2" lies above and "0" below the range, so OK must refuse both and leave the dialog
            // open.
            for (const char* refused : {"2", "0"})
            {
                Type(refused);
                Press(wxID_OK);
                EXPECT_TRUE(dialog->IsModal() && dialog->IsShown()) << refused;
            }
            Type("1");
            Press(wxID_OK);
        });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog->ChannelPosition(), 1);
    // One message for each refused text; the accepted "1" adds none.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, RangeMessage(1, 1));
    EXPECT_EQ(messages[0].text, "Enter a whole number from 1 to 1.");
}

TEST_F(MoveToPositionDialog, OutsideTheRangeOrNoNumberKeepsTheDialogOpenWithTheMessage)
{
    dialog->SetRange(1, 250);
    // Below, above, negative, empty, no digits, trailing letters, and a number too large for an
    // int.
    const char* const refused[] = {"0", "251", "-3", "", "abc", "5x", "99999999999999999999"};
    const int result = RunModal(
        [this, &refused]
        {
            for (const char* text : refused)
            {
                const size_t before = messages.size();
                Type(text);
                Press(wxID_OK);
                EXPECT_TRUE(dialog->IsModal() && dialog->IsShown()) << '"' << text << '"';
                // ASSERT ends the loop at the first text that did not add exactly one message, so
                // later cases are not muddled by a miscount.
                ASSERT_EQ(messages.size(), before + 1) << '"' << text << '"';
                EXPECT_EQ(messages.back().text, RangeMessage(1, 250));
            }
            EXPECT_EQ(dialog->ChannelPosition(), 1) << "nothing is taken from a refused text";
            // Spaces around the number are accepted: " 250 " gives the upper bound 250.
            Type(" 250 ");
            Press(wxID_OK);
        });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog->ChannelPosition(), 250);
}

TEST_F(MoveToPositionDialog, SteppingStartsFromTheFieldAndStopsAtTheEnds)
{
    dialog->SetRange(1, 5);
    dialog->SetChannelPosition(4);
    const int result = RunModal(
        [this]
        {
            struct Case
            {
                const char*
                    typed; // nullptr: step on from what is shown; no number: from the last position
                bool up;
                const char* shown;
            };
            // Traced from 4: up 5, up stays 5 at the maximum, down 4; typed 2 then up 3; typed 9
            // then down 5, the maximum; typed 0 then up 1; typed 1 then down stays 1; typed "x"
            // then up 2, from the last position 1; then up 3.
            const Case cases[] = {
                {nullptr, true, "5"}, {nullptr, true, "5"}, {nullptr, false, "4"},
                {"2", true, "3"},     {"9", false, "5"},    {"0", true, "1"},
                {"1", false, "1"},    {"x", true, "2"},     {nullptr, true, "3"},
            };
            for (const Case& c : cases)
            {
                if (c.typed)
                    Type(c.typed);
                Step(c.up);
                EXPECT_EQ(edit->GetValue(), c.shown)
                    << (c.typed ? c.typed : "-") << (c.up ? " up" : " down");
            }
            Press(wxID_OK);
        });
    EXPECT_EQ(result, wxID_OK);
    // OK takes the last value shown, 3, which is in range, so no message appears.
    EXPECT_EQ(dialog->ChannelPosition(), 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MoveToPositionDialog, CancelKeepsThePosition)
{
    dialog->SetRange(1, 10);
    dialog->SetChannelPosition(1);
    const int result = RunModal(
        [this]
        {
            // The typed 7 is thrown away by Cancel.
            Type("7");
            Press(wxID_CANCEL);
        });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(dialog->ChannelPosition(), 1);
    EXPECT_TRUE(messages.empty());
}

// Each language library carries the dialog with its two controls and the
// range message with its two numbers.
class MoveToPositionTemplate : public ::testing::TestWithParam<LanguageEntry>
{
};

TEST_P(MoveToPositionTemplate, BuildsFromTheLanguageLibrary)
{
    CLanguageLibrary library;
    ASSERT_TRUE(library.Load(CLanguageLibrary::PathFor(
        wxString(QUELLORIN_BIN_DIR) + "/quellorin9750", GetParam().abbreviation)));
    // Kept so the running library is put back once this test's library has been checked.
    CLanguageLibrary* running = LanguageLibrary();
    SetLanguageLibrary(&library);
    {
        // The inner block destroys the dialog while the loaded library is still installed.
        CVerschiebenAufPosDlg dialog;
        EXPECT_TRUE(dialog.Create(nullptr));
        EXPECT_NE(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK)), nullptr);
        EXPECT_NE(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)), nullptr);
        EXPECT_FALSE(dialog.GetTitle().empty());
    }
    // Two different numbers show that the template keeps both placeholders.
    const wxString message = wxString::Format(library.String(IDS_NUMBER_RANGE_PROMPT), 17, 250);
    EXPECT_NE(message.find("17"), wxString::npos) << message;
    EXPECT_NE(message.find("250"), wxString::npos) << message;
    SetLanguageLibrary(running);
}

// One test for each entry of kLanguageLibraries, named by its abbreviation.
INSTANTIATE_TEST_SUITE_P(AllLanguages, MoveToPositionTemplate,
                         ::testing::ValuesIn(kLanguageLibraries),
                         [](const ::testing::TestParamInfo<LanguageEntry>& info)
                         { return std::string(info.param.abbreviation); });

TEST(MoveToPositionWithoutLibrary, CreateFails)
{
    CLanguageLibrary* running = LanguageLibrary();
    // With no library installed the dialog cannot be built; the previous library is put back
    // afterwards.
    SetLanguageLibrary(nullptr);
    CVerschiebenAufPosDlg dialog;
    EXPECT_FALSE(dialog.Create(nullptr));
    SetLanguageLibrary(running);
}
} // namespace
