// The exchange commands driven as a user does: through the command routing,
// with file dialogs and the preview, duplicates and findings windows answered
// by the test.
#include "AppFixture.h"
#include "ListSteps.h"

#include "channellist/Quellorin9750View.h"
#include "database/ChannelExport.h"
#include "database/ChannelMatch.h"
#include "database/DatabaseFile.h"
#include "database/ListText.h"
#include "document/Quellorin9750Doc.h"
#include "exchange/CheckFindingsDlg.h"
#include "exchange/DuplicatesDlg.h"
#include "exchange/ExchangeCommands.h"
#include "exchange/PlanPreviewDlg.h"
#include "exchange/TextRowsCtrl.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "resources/BuiltinDatabase.h"
#include "tree/LeftView.h"

#include <wx/choicdlg.h>
#include <wx/cmdproc.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/treectrl.h>

namespace
{
class Exchange : public AppFixture
{
  protected:
    // An ASSERT in SetUp ends the test before its body runs, so every test may use `doc` without
    // checking it; `doc` is the one new document opened by NewDocument.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
    }

    // Opens the file in binary mode, so the bytes land unchanged with no newline translation; the
    // bad-file test relies on this to write a byte that is not UTF-8.
    void WriteText(const wxString& path, const std::string& text)
    {
        wxFFile file(path, "wb");
        file.Write(text.data(), text.size());
    }
    // The buffer is sized from the file's length and read in binary, so comparing the result with
    // an export string is byte for byte.
    std::string ReadText(const wxString& path)
    {
        wxFFile file(path, "rb");
        std::string bytes(static_cast<size_t>(file.Length()), '\0');
        file.Read(bytes.data(), bytes.size());
        return bytes;
    }
    // Counts the commands on the document's command processor: 0 means a command left nothing to
    // undo, 1 means it left exactly one step.
    size_t Steps() const { return doc->GetCommandProcessor()->GetCommands().GetCount(); }

    // Answers the file dialog with `path`, and every other dialog with `answer`.
    void AnswerDialogs(const wxString& path, std::function<int(wxDialog&)> answer)
    {
        // Each call replaces the fixture's `dialogs` handler, so the last call wins. Path and
        // answer are captured by value, so the handler stays valid after this call returns. File
        // dialogs are told apart by dynamic_cast; the choice, preview and any other dialog all
        // fall through to `answer`.
        dialogs = [this, path, answer](wxDialog& d)
        {
            if (dynamic_cast<wxFileDialog*>(&d))
                return ChooseFile(d, path);
            return answer(d);
        };
    }

    CQuellorin9750Doc* doc = nullptr;
};

TEST_F(Exchange, ExportWritesTheShownListOrTheWholeDatabase)
{
    // Pass 0 chooses the shown list written as CSV, pass 1 the whole database written as TSV; the
    // choice's index is set straight on the dialog.
    for (const int choice : {0, 1})
    {
        // Each pass gets its own file, named with the extension of the format it expects.
        const wxString path = TempPath(choice ? "all.tsv" : "shown.csv");
        AnswerDialogs(path,
                      [choice](wxDialog& d)
                      {
                          // A cast to a reference throws std::bad_cast if the dialog is not a
                          // single-choice dialog, and googletest reports that as a failure.
                          dynamic_cast<wxSingleChoiceDialog&>(d).SetSelection(choice);
                          return static_cast<int>(wxID_OK);
                      });
        Command(ID_EXPORT_CHANNELS);
        // The expected rows are read after the command, from the active list in row order, and
        // compared with what ExportChannels makes of them.
        std::vector<const CServiceData*> shown;
        for (int row = 0; row < ActiveList()->RowCount(); ++row)
            shown.push_back(ActiveList()->RowService(row));
        EXPECT_EQ(ReadText(path),
                  choice ? ExportChannelList(doc->Db(), ExportLists::both, ChannelListFormat::tsv)
                         : ExportChannels(doc->Db(), shown, ChannelListFormat::csv));
    }
    // Exporting only writes files, so neither pass may leave a step on the undo stack.
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(Exchange, ImportOfAnUnchangedExportChangesNothingAndAddsNoStep)
{
    const wxString path = TempPath("same.csv");
    // The file is the document's own export of both lists, so every row is expected to match a
    // record unchanged.
    WriteText(path, ExportChannelList(doc->Db(), ExportLists::both, ChannelListFormat::csv));
    wxString summary;
    AnswerDialogs(path,
                  [&summary](wxDialog& d)
                  {
                      summary = dynamic_cast<CPlanPreviewDlg&>(d).SummaryText();
                      return static_cast<int>(wxID_OK);
                  });
    // The stored body is snapshotted so that the check afterwards covers the database bytes, not
    // just the preview's wording.
    const std::vector<uint8_t> before = BuildBody(doc->Db());
    Command(ID_IMPORT_CHANNELS);
    // The 36 rows are the 30 TV and 6 radio channels that the document-window tests count.
    EXPECT_TRUE(summary.Contains("36 rows, 36 matched")) << summary;
    EXPECT_TRUE(summary.EndsWith("Nothing changes.")) << summary;
    EXPECT_EQ(BuildBody(doc->Db()), before);
    EXPECT_EQ(Steps(), 0u);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(Exchange, ImportPreviewListsTheChangesAndOkAppliesThemAsOneStep)
{
    const wxString path = TempPath("order.csv");
    WriteText(path, "name,FAV 4\n3sat HD,X\nNo such channel,\n");
    std::vector<std::vector<wxString>> rows;
    AnswerDialogs(path,
                  [&rows](wxDialog& d)
                  {
                      // The change rows are copied while the preview is open, because the dialog
                      // is gone once OK returns.
                      rows = dynamic_cast<CPlanPreviewDlg&>(d).Changes()->Rows();
                      return static_cast<int>(wxID_OK);
                  });
    Command(ID_IMPORT_CHANNELS);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0][0], "unmatched");
    EXPECT_EQ(rows[0][2], "line 3");
    EXPECT_EQ(rows[1][0], "moved");
    EXPECT_EQ(rows[1][2], wxString::FromUTF8("3 \xE2\x86\x92 1"));
    EXPECT_EQ(RowNames()[0], "3sat HD");
    // After the import, services[0] is 3sat HD, and the X in the FAV 4 column is expected to set
    // its bit 0x08.
    EXPECT_EQ(doc->Db().services[0].favourites() & 0x08, 0x08);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(doc->UndoName(), "Import channel list");
}

TEST_F(Exchange, BadListsAreRefusedWithTheirLineAndChangeNothing)
{
    // Each case pairs a file's text with the part of the message it must produce, naming the line
    // at fault.
    const struct
    {
        std::string text;
        const char* line;
    } cases[] = {
        {"name\nZDF HD\nM\xFCnchen TV\n", "line 3: the byte 0xFC is not UTF-8"},
        {"name,SID\n\"ZDF HD,11110\n", "line 2: a quoted field is not closed"},
        {"ZDF HD,11110\n", "line 1: no header row"},
    };
    // One snapshot is taken before all the cases and compared once after them, so no case may
    // change anything.
    const std::vector<uint8_t> before = BuildBody(doc->Db());
    for (const auto& c : cases)
    {
        const wxString path = TempPath("bad.csv");
        WriteText(path, c.text);
        // The only non-file dialog that could appear here is the preview, and it must not appear
        // for a bad file; it is cancelled anyway in case it does.
        AnswerDialogs(path,
                      [](wxDialog&)
                      {
                          ADD_FAILURE() << "a preview of a bad file";
                          return static_cast<int>(wxID_CANCEL);
                      });
        // Messages are cleared on each pass so that exactly one message is counted per case;
        // `answer` dismisses the message box with OK.
        messages.clear();
        answer = wxOK;
        Command(ID_IMPORT_CHANNELS);
        ASSERT_EQ(messages.size(), 1u) << c.line;
        EXPECT_TRUE(messages[0].text.Contains(c.line)) << messages[0].text;
        // The message names only the file's name, not the temporary directory's full path.
        EXPECT_TRUE(messages[0].text.StartsWith("bad.csv cannot be read")) << messages[0].text;
    }
    EXPECT_EQ(BuildBody(doc->Db()), before);
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(Exchange, ApplyOrderFollowsTheReferenceAndTakesItsFavouritesWhenSwitchedOn)
{
    // The reference: the built-in database with ORF1 first and in FAV 3.
    CChannelDatabase reference;
    // The reference is loaded into a separate database, so the document's own records are
    // untouched until the command applies the order.
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), reference);
    CServiceData* orf = nullptr;
    // The loop keeps the last service whose name bytes are ORF1, and stays null if there is none.
    for (CServiceData* s : reference.services)
        orf = ServiceNameBytes(*s) == "ORF1" ? s : orf;
    ASSERT_NE(orf, nullptr);
    reference.services.MoveRecord(orf, 0);
    orf->setFavourites(0x04);
    const wxString path = TempPath("reference.cdb");
    // The reference is written as a stored database file, the kind of file the command reads.
    const std::vector<uint8_t> file = StoreDatabase(reference);
    WriteText(path, std::string(file.begin(), file.end()));

    // Each pass is undone at its end, so the pass with favourites switched on starts from the same
    // order and favourites as the first.
    for (const bool favourites : {false, true})
    {
        AnswerDialogs(path,
                      [favourites](wxDialog& d)
                      {
                          auto& preview = dynamic_cast<CPlanPreviewDlg&>(d);
                          EXPECT_NE(preview.FavouritesSwitch(), nullptr);
                          preview.TakeFavourites(favourites);
                          // Switching the favourites on adds exactly one favourite change, ORF1's;
                          // switched off, the plan has none.
                          EXPECT_EQ(preview.Plan().favouriteChanges.size(), favourites ? 1u : 0u);
                          return static_cast<int>(wxID_OK);
                      });
        Command(ID_APPLY_ORDER);
        EXPECT_EQ(RowNames()[0], "ORF1");
        // With favourites off, ORF1 keeps 0x00, so the document's ORF1 starts in no favourite
        // list.
        EXPECT_EQ(doc->Db().services[0].favourites(), favourites ? 0x04 : 0x00);
        Command(ID_EDIT_UNDO);
    }
}

TEST_F(Exchange, DuplicatesKeepTheChosenOneOfEachGroup)
{
    // A second ZDF HD behind the last TV channel.
    doc->Edit("twin",
              [](CChannelDatabase& db)
              {
                  // Copies the record bytes of services[1] onto services[30] and clears the copy's
                  // favourites, so the original is the only one in a favourite list.
                  db.services[30].bytes = db.services[1].bytes;
                  db.services[30].setFavourites(0);
              });
    std::vector<std::vector<wxString>> rows;
    // No file dialog is involved, so the handler is set directly instead of through AnswerDialogs.
    dialogs = [&rows](wxDialog& d)
    {
        auto& duplicates = dynamic_cast<CDuplicatesDlg&>(d);
        rows = duplicates.Members()->Rows();
        // The first is in favourite lists and kept at first; keep the twin.
        EXPECT_EQ(duplicates.Groups().at(0).kept, 0u);
        // Row 1 of the members is the twin; choosing it moves the kept mark away from the default.
        duplicates.KeepRow(1);
        return static_cast<int>(wxID_OK);
    };
    // The pointer is taken before the command. After services[1] is removed, the same object is
    // expected at index 29, so the removal shifts records without copying them.
    const CServiceData* twin = &doc->Db().services[30];
    Command(ID_FIND_DUPLICATES);
    ASSERT_EQ(rows.size(), 2u);
    // The rows were read as the dialog opened, so the mark in row 0, column 1 shows the member
    // kept at first.
    EXPECT_EQ(rows[0][1], wxString::FromUTF8("\xE2\x9C\x94"));
    // 31 TV entries before the removal, 30 after.
    EXPECT_EQ(doc->Db().services.CountUsedServices(kTvList), 30);
    EXPECT_EQ(&doc->Db().services[29], twin);
    EXPECT_EQ(doc->UndoName(), "Remove duplicates");

    // None left: a message says so and nothing changes.
    messages.clear();
    answer = wxOK;
    Command(ID_FIND_DUPLICATES);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No channel stands twice.");
}

TEST_F(Exchange, CheckFindingsSelectTheirRecords)
{
    doc->Edit("faults",
              [](CChannelDatabase& db)
              {
                  // Two faults, one finding each. Radio record 10002 gets transponder index 2999,
                  // which the finding shows as reference 3000. Transponder 778 gets symbol rate
                  // 50000.
                  db.services[10000 + 2].setTransponderIndex(2999);
                  db.transponders[778].setSymbolRate(50000);
              });
    Command(ID_CHECK_DATABASE);
    // The findings window stays open after the command returns, and is reached through the
    // exchange commands attached to the main frame.
    CCheckFindingsDlg* findings = MainFrame()->AttachedCommands<CExchangeCommands>()->FindingsWindow();
    ASSERT_NE(findings, nullptr);
    EXPECT_TRUE(findings->IsShown());
    // Exactly two findings: the channel's comes first, the transponder's second.
    ASSERT_EQ(findings->Findings().size(), 2u);
    EXPECT_EQ(findings->List()->Rows()[0][0],
              "radio 3 \"NDR 2\": its transponder reference 3000 names no used transponder");

    // The radio channel: the window switches to the radio list and selects it.
    findings->SelectFinding(0);
    // Flush delivers the pending events, so the switch of list kind and the selection have
    // happened before the checks.
    Flush();
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow()->ListKind(), kRadioList);
    ASSERT_EQ(ActiveList()->SelectedServices().size(), 1u);
    EXPECT_EQ(ActiveList()->SelectedServices()[0], &doc->Db().services[10002]);

    // The transponder: its node in the tree.
    findings->SelectFinding(1);
    Flush();
    // A transponder finding selects that record's node in the tree, not a list row.
    EXPECT_EQ(ActiveTree()->SelectedTransponder(), &doc->Db().transponders[778]);
}
} // namespace
