// The print commands as a user gives them: the preview of the tree's
// selected node with its check mark, printing with and without the print
// dialog (to a PDF file, as the print dialog's file printer does), the page
// setup, and what the commands do while a preview is shown.
#include "AppFixture.h"
#include "PrintTestDatabase.h"

#include "channellist/Quellorin9750View.h"
#include "database/DatabaseFile.h"
#include "database/SafeFile.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "printing/Drucken.h"
#include "printing/PreviewFrame.h"
#include "printing/PrintCommands.h"
#include "tree/LeftView.h"

#include <wx/display.h>
#include <wx/gtk/print.h>
#include <wx/printdlg.h>

#include <set>

using namespace print_test;

namespace
{
class PrintCommandsTest : public AppFixture
{
  protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        // 60 channels on Astra, every third of them in FAV 1, and 30 on
        // Hotbird, in a file the user opens.
        CChannelDatabase db;
        FillPrintTestTables(db);
        for (int slot = 0; slot < 60; ++slot)
            PlaceChannel(db, slot, 0, 0, slot % 3 == 0 ? 0x01 : 0x00);
        for (int slot = 60; slot < 90; ++slot)
            PlaceChannel(db, slot, 1, 1, 0x00);
        db.ComputeDerivedValues();
        const wxString path = TempPath("prints.cdb");
        WriteFileSafely(std::string(path.utf8_str()), StoreDatabase(db));
        doc = OpenDocument(path);
        ASSERT_NE(doc, nullptr);
        child = MainFrame()->ActiveDocumentWindow();
        ASSERT_NE(child, nullptr);
        tree = child->TreeView()->Tree();
    }

    wxTreeItemId Node(const wxTreeItemId& parent, const wxString& text)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk();
             c = tree->GetNextChild(parent, cookie))
        {
            if (tree->GetItemText(c).Contains(text))
                return c;
        }
        return wxTreeItemId();
    }

    void Choose(const wxTreeItemId& node)
    {
        ASSERT_TRUE(node.IsOk());
        tree->SelectItem(node);
        Flush();
    }

    CPrintCommands& Commands() { return MainFrame()->PrintCommands(); }
    CPreviewFrame* Preview() { return Commands().ShownPreview(); }
    // The printout that draws the shown preview.
    CDrucken* PreviewPrintout()
    {
        return Preview() ? dynamic_cast<CDrucken*>(Preview()->Preview()->GetPrintout()) : nullptr;
    }
    bool PreviewChecked() { return CommandState(ID_FILE_PRINT_PREVIEW).second; }

    std::set<int> PreviewServices()
    {
        std::set<int> services;
        if (CDrucken* printout = PreviewPrintout())
        {
            for (const CPrintRow& row : printout->LastPage().rows)
                services.insert(row.serviceIndex);
        }
        return services;
    }

    // What the next print job asks: true when it shows the print dialog,
    // false when it prints at once; the job itself is cancelled.
    std::vector<bool> Asked(int command)
    {
        std::vector<bool> asked;
        dialogs = [&asked](wxDialog& dialog)
        {
            auto* print = dynamic_cast<wxGtkPrintDialog*>(&dialog);
            EXPECT_NE(print, nullptr) << "not the print dialog";
            if (print)
                asked.push_back(print->GetShowDialog());
            return static_cast<int>(wxID_CANCEL);
        };
        Command(command);
        dialogs = nullptr;
        return asked;
    }

    CQuellorin9750Doc* doc = nullptr;
    CChildFrame* child = nullptr;
    wxTreeCtrl* tree = nullptr;
};
} // namespace

TEST_F(PrintCommandsTest, PreviewShowsTheSelectedSatelliteAndIsCheckedWhileShown)
{
    Choose(Node(child->TreeView()->SatellitesRoot(), "Hotbird"));
    EXPECT_FALSE(PreviewChecked());
    Command(ID_FILE_PRINT_PREVIEW);

    ASSERT_NE(Preview(), nullptr);
    EXPECT_TRUE(Preview()->IsShown());
    EXPECT_TRUE(PreviewChecked());
    ASSERT_NE(PreviewPrintout(), nullptr);
    EXPECT_EQ(PreviewPrintout()->Job().selection.Kind(), PrintKind::Satellite);
    std::set<int> hotbird;
    for (int slot = 60; slot < 90; ++slot)
        hotbird.insert(slot);
    EXPECT_EQ(PreviewServices(), hotbird);
    EXPECT_EQ(Preview()->Preview()->GetMaxPage(), PreviewPrintout()->Pages().PageCount());
    // The editor stays usable beside the preview.
    EXPECT_TRUE(MainFrame()->IsEnabled());

    // The command again closes it; the window that printed takes the screen.
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_FALSE(PreviewChecked());
    const wxRect screen = wxDisplay(0u).GetGeometry();
    EXPECT_EQ(MainFrame()->GetPosition(), screen.GetPosition());
    EXPECT_EQ(MainFrame()->GetSize(), screen.GetSize());
}

TEST_F(PrintCommandsTest, PreviewOfAFavouriteListFromEitherView)
{
    Choose(Node(child->TreeView()->FavouritesRoot(), "FAV 1"));
    // The list has the focus: its view asks for the printout.
    child->ListView()->Activate(true);
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(PreviewPrintout(), nullptr);
    std::set<int> members;
    for (int slot = 0; slot < 60; slot += 3)
        members.insert(slot);
    EXPECT_EQ(PreviewServices(), members);
    Command(ID_FILE_PRINT_PREVIEW);

    // The television list switched to radio: no radio channel is in FAV 1.
    Command(ID_VIEW_RADIO);
    child->TreeView()->Activate(true);
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(PreviewPrintout(), nullptr);
    EXPECT_TRUE(PreviewPrintout()->Pages().NothingToPrint());
    Command(ID_FILE_PRINT_PREVIEW);
}

TEST_F(PrintCommandsTest, PrintAsksAndPrintDirectUsesTheLastPrinter)
{
    EXPECT_EQ(Asked(ID_FILE_PRINT), std::vector<bool>{true});
    // No printer chosen yet in this run: the dialog asks for one.
    EXPECT_EQ(Asked(ID_FILE_PRINT_DIRECT), std::vector<bool>{true});

    // A printer chosen by an earlier job is used without asking.
    Commands().PrintData().SetPrinterName("Office Laser");
    EXPECT_EQ(Asked(ID_FILE_PRINT_DIRECT), std::vector<bool>{false});
    EXPECT_EQ(Asked(ID_FILE_PRINT), std::vector<bool>{true});

    // GTK finds its file printer only in its dialog.
    Commands().PrintData().SetPrinterName("Print to File");
    EXPECT_EQ(Asked(ID_FILE_PRINT_DIRECT), std::vector<bool>{true});
}

TEST_F(PrintCommandsTest, PrintWhilePreviewingClosesThePreviewAndPrints)
{
    Choose(Node(child->TreeView()->SatellitesRoot(), "Hotbird"));
    Commands().PrintData().SetPrinterName("Office Laser");
    for (int command : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT})
    {
        Command(ID_FILE_PRINT_PREVIEW);
        ASSERT_NE(Preview(), nullptr);
        EXPECT_EQ(Asked(command), std::vector<bool>{command == ID_FILE_PRINT});
        EXPECT_EQ(Preview(), nullptr);
        EXPECT_FALSE(PreviewChecked());
    }
}

TEST_F(PrintCommandsTest, PageSetupOpensThePageSetupDialog)
{
    int asked = 0;
    dialogs = [&asked](wxDialog& dialog)
    {
        EXPECT_NE(dynamic_cast<wxPageSetupDialogBase*>(&dialog), nullptr);
        ++asked;
        return wxID_CANCEL;
    };
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(asked, 1);
}

TEST_F(PrintCommandsTest, ClosingTheDocumentClosesItsPreview)
{
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(Preview(), nullptr);
    const wxPoint before = MainFrame()->GetPosition();
    MainFrame()->GetDocumentManager()->CloseDocuments(true);
    Flush();
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_EQ(MainFrame()->GetPosition(), before);
    // Without a document there is nothing to print.
    for (int command : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        EXPECT_FALSE(CommandState(command).first) << command;
    EXPECT_TRUE(CommandState(ID_FILE_PRINT_SETUP).first);
}
