// The main window's keys, pressed for real through the display as a user's
// keyboard gives them: the accelerators live in the toolkit, below the
// events a test can send.
#include "ActiveEventLoop.h"
#include "AppFixture.h"

#include "channellist/Quellorin9750View.h"
#include "database/ServiceData.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "panes/ChannelSucheDlg.h"

#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
using Keyboard = AppFixture;

TEST_F(Keyboard, CtrlZYShiftZSAndFUndoRedoSaveAndFind)
{
    const CActiveEventLoop loop;
    ASSERT_TRUE(Start());
    const wxString path = TempPath("keys.cdb");
    WriteBuiltinTo(path);
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    CQuellorin9750View* list = MainFrame()->ActiveDocumentWindow()->ListView();
    MainFrame()->Raise();
    Flush();

    wxUIActionSimulator keyboard;
    // The pointer on the list and a click: the window has the keyboard.
    wxWindow* rows = list->List();
    keyboard.MouseMove(rows->ClientToScreen(wxPoint(rows->GetClientSize().x / 2, 60)));
    keyboard.MouseClick();
    Flush();
    const CServiceData* first = &doc->Db().services[0];
    list->SelectRows({list->FindRow(first)});
    Command(ID_CHANNEL_DELETE);
    ASSERT_FALSE(first->IsUsed());

    auto press = [&keyboard, this](int key, int modifiers)
    {
        keyboard.Char(key, modifiers);
        for (int i = 0; i < 20; ++i)
        {
            Flush();
            wxMilliSleep(5);
        }
    };
    press('z', wxMOD_CONTROL);
    EXPECT_TRUE(first->IsUsed()) << "Ctrl+Z undoes";
    press('y', wxMOD_CONTROL);
    EXPECT_FALSE(first->IsUsed()) << "Ctrl+Y redoes";
    press('z', wxMOD_CONTROL);
    press('z', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_FALSE(first->IsUsed()) << "Ctrl+Shift+Z redoes";

    press('s', wxMOD_CONTROL);
    EXPECT_FALSE(doc->IsModified()) << "Ctrl+S saves";

    wxAuiPaneInfo& search = MainFrame()->DockManager().GetPane(&MainFrame()->SearchPane());
    search.Hide();
    MainFrame()->DockManager().Update();
    press('f', wxMOD_CONTROL);
    EXPECT_TRUE(MainFrame()->DockManager().GetPane(&MainFrame()->SearchPane()).IsShown())
        << "Ctrl+F opens the search";
}
} // namespace
