// Copy, cut and paste of channels through the real commands and the
// display's clipboard: the block a copy leaves there, the tables after a
// paste, damaged blocks, and two editors passing channels on one display.
#include "AppFixture.h"

#include "database/ClipboardBlock.h"
#include "channellist/ClipboardData.h"
#include "channellist/Quellorin9750View.h"
#include "channellist/SortListCtrl.h"
#include "database/ByteOrder.h"
#include "database/RecordText.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "tree/LeftView.h"

#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/process.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{
// Slots of the built-in database: ZDF HD, 3sat HD and KiKA HD share the
// transponder in slot 778 of Astra 1 at 19.2 E; Das Erste HD is in FAV 1
// and FAV 2.
constexpr int kDasErste = 0;
constexpr int kZdf = 1;
constexpr int k3sat = 2;
constexpr int kKika = 4;
constexpr int kSharedTransponder = 778;
constexpr int kTvServices = 30;

// What the other editor finds on the clipboard.
const char* const kFromTheFirstEditor[] = {"From the first editor", "And its second channel"};

// Each test starts the application through the fixture and opens documents of the built-in
// database. The clipboard tests here use the display's real clipboard, so one test's copy can be
// seen by the next unless that test puts data there itself.
class Clipboard : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The kept copy of the last channels copied goes to a runtime folder
        // of the test's own, shared with the editors it starts.
        wxString runtime;
        // A child run started by RunOtherEditor finds the parent's runtime folder in this variable
        // and uses it, so both processes read and write the kept copy in one place. Without the
        // variable each run uses its own tempDir.
        if (!wxGetEnv("QUELLORIN_TEST_RUNTIME_DIR", &runtime))
            runtime = tempDir;
        wxSetEnv("XDG_RUNTIME_DIR", runtime);
        // Start must succeed before any helper below touches MainFrame, so a failure ends the test
        // here.
        ASSERT_TRUE(Start());
    }

    // Every helper acts on the list of the active document window, so tests call them right after
    // NewDocument of the document they mean.
    CQuellorin9750View* List() const { return MainFrame()->ActiveDocumentWindow()->ListView(); }
    void SelectSlots(CQuellorin9750Doc* doc, std::initializer_list<int> slots)
    {
        // Pointers into the document's own service array are passed, so selection is by record
        // identity, not by name.
        std::vector<const CServiceData*> services;
        for (int slot : slots)
            services.push_back(&doc->Db().services[slot]);
        List()->SelectServices(services);
    }
    std::vector<std::string> SelectedNames() const
    {
        std::vector<std::string> names;
        for (const CServiceData* s : List()->SelectedServices())
            names.push_back(ServiceName(*s));
        return names;
    }
    std::vector<std::string> RowNames(int first, int count) const
    {
        std::vector<std::string> names;
        // Stops at RowCount, so asking for rows past the end yields a shorter vector, which then
        // fails the comparison instead of reading out of range.
        for (int row = first; row < first + count && row < List()->RowCount(); ++row)
            names.push_back(ServiceName(*List()->RowService(row)));
        return names;
    }
    static std::vector<uint8_t> ClipboardBlock()
    {
        std::vector<uint8_t> block;
        // EXPECT rather than ASSERT, because an ASSERT cannot return from a function with a value.
        // On failure the vector still comes back, so callers check its size before indexing.
        EXPECT_TRUE(TakeChannelsFromClipboard(block));
        return block;
    }
    // Copies these slots of a new document of the built-in database.
    CQuellorin9750Doc* CopyFromNewDocument(std::initializer_list<int> slots)
    {
        CQuellorin9750Doc* doc = NewDocument();
        SelectSlots(doc, slots);
        Command(ID_EDIT_COPY);
        return doc;
    }
};

// The keys as the toolkit hands them up from the list's window that has the
// focus. (Real key presses would reach whichever test's window lies under
// the mouse on the shared display.)
void PressCtrl(wxWindow* focused, int key)
{
    // A char hook event is the first one the toolkit raises for a key, before the focused control
    // sees it.
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.SetControlDown(true);
    event.SetEventObject(focused);
    // Key events do not propagate by default. This lets the event climb from the focused window to
    // the parents whose handlers act on the keys.
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    focused->GetEventHandler()->ProcessEvent(event);
}

TEST_F(Clipboard, CopyLeavesTheBlockOfTheSelectedChannelsWithTheirTransponderAndSatellite)
{
    CQuellorin9750Doc* doc = NewDocument();
    // The first member of CommandState is the command's enabled flag. Copy stays disabled until a
    // row is selected.
    EXPECT_FALSE(CommandState(ID_EDIT_COPY).first) << "no row selected";
    SelectSlots(doc, {kKika, kZdf, k3sat});
    EXPECT_TRUE(CommandState(ID_EDIT_COPY).first);
    Command(ID_EDIT_COPY);

    const std::vector<uint8_t> block = ClipboardBlock();
    const size_t entry = 1 + CServiceData::kSize;
    // Layout checked here: a 4-byte count, then per channel a kind byte and a CServiceData record,
    // then a count and one 36-byte satellite per channel, then a count and one 12-byte transponder
    // per channel. The three channels share one satellite and transponder, yet each is written
    // three times.
    ASSERT_EQ(block.size(), 4 + 3 * entry + 4 + 3 * 36 + 4 + 3 * 12);
    EXPECT_EQ(GetLe32(&block[0]), 3u);
    // The selection was given as KiKA, ZDF, 3sat, but the block holds the channels in list row
    // order.
    const int inRowOrder[] = {kZdf, k3sat, kKika};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(block[4 + i * entry], 1) << "TV";
        // The first 76 bytes of each entry's record must match the source record byte for byte.
        EXPECT_EQ(std::memcmp(&block[5 + i * entry], doc->Db().services[inRowOrder[i]].bytes.data(), 76), 0);
    }
    const size_t satellites = 4 + 3 * entry;
    const size_t transponders = satellites + 4 + 3 * 36;
    EXPECT_EQ(GetLe32(&block[satellites]), 3u);
    EXPECT_EQ(GetLe32(&block[transponders]), 3u);
    const CTransponderData& shared = doc->Db().transponders[kSharedTransponder];
    const CSatelliteData* astra = doc->Db().satellites.SatelliteOf(shared);
    ASSERT_NE(astra, nullptr);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(std::memcmp(&block[satellites + 4 + i * 36], astra->bytes.data(), 36), 0);
        EXPECT_EQ(std::memcmp(&block[transponders + 4 + i * 12], shared.bytes.data(), 12), 0);
    }
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"KiKA HD"}) << "the last row taken stays selected";
    // Copying leaves the document unmodified.
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(Clipboard, PastedIntoTheSameDocumentAChannelStandsTwiceOnItsTransponder)
{
    CQuellorin9750Doc* doc = CopyFromNewDocument({kZdf});
    // Counted before the paste, so an equal count afterwards shows that the pasted channel reused
    // slot 778 instead of getting a new transponder.
    const int transponders = doc->Db().StatisticsFigures().transponders;
    SelectSlots(doc, {kDasErste});
    ASSERT_TRUE(CommandState(ID_EDIT_PASTE).first);
    Command(ID_EDIT_PASTE);

    const CChannelDatabase& db = doc->Db();
    EXPECT_EQ(ServiceName(db.services[0]), "ZDF HD") << "before the selected channel";
    EXPECT_EQ(ServiceName(db.services[1]), "Das Erste HD");
    // Pasting in front of Das Erste HD pushes the original ZDF HD from slot 1 to slot 2. Slots 0
    // and 2 then hold the same service id.
    EXPECT_EQ(db.services[0].serviceId(), db.services[2].serviceId());
    EXPECT_EQ(db.services[0].TransponderIndex(), kSharedTransponder);
    EXPECT_EQ(db.StatisticsFigures().transponders, transponders) << "no transponder made";
    EXPECT_EQ(db.services.CountUsedServices(kTvList), kTvServices + 1);
    // The service array keeps its fixed number of slots. A paste fills a free slot and shifts the
    // rest rather than growing the array.
    EXPECT_EQ(db.services.GetCount(), CServiceDataArray::kSlots);
    EXPECT_EQ(db.services[0].channelNumber(), 1u);
    EXPECT_EQ(RowNames(0, 2), (std::vector<std::string>{"ZDF HD", "Das Erste HD"}));
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"ZDF HD"});
    EXPECT_TRUE(messages.empty());
}

TEST_F(Clipboard, PastedIntoAnotherDocumentAMissingTransponderIsMadeInTheFirstFreeSlot)
{
    CQuellorin9750Doc* source = NewDocument();
    // With the frequency changed, the target's built-in database has no matching transponder, so
    // the paste has to create one.
    source->Edit("frequency", [](CChannelDatabase& db) { db.transponders[kSharedTransponder].setFrequency(12999); });
    SelectSlots(source, {kZdf});
    Command(ID_EDIT_COPY);

    CQuellorin9750Doc* target = NewDocument();
    const CChannelDatabase& db = target->Db();
    // The loop assumes the built-in database has at least one free transponder slot.
    int firstFree = 0;
    while (!db.transponders[firstFree].IsFree())
        ++firstFree;
    // With nothing selected, the paste goes after the last TV channel.
    List()->SelectServices({});
    Command(ID_EDIT_PASTE);

    const CTransponderData& made = db.transponders[firstFree];
    EXPECT_EQ(made.frequency(), 12999);
    EXPECT_EQ(made.positionTenths(), 192);
    EXPECT_FALSE(made.westFlag());
    EXPECT_NE(made.satPosition() & 0x4000, 0) << "bit 14 marks a transponder made here";
    // Index kTvServices is the slot right after the 30 TV channels, since the list starts filled
    // from slot 0.
    const CServiceData& pasted = db.services[kTvServices];
    EXPECT_EQ(ServiceName(pasted), "ZDF HD") << "after the last TV channel";
    EXPECT_EQ(pasted.TransponderIndex(), firstFree);

    // The tree shows it under its satellite.
    CLeftView* tree = MainFrame()->ActiveDocumentWindow()->TreeView();
    bool shown = false;
    wxTreeItemIdValue satellites;
    // Walks every satellite node and each of its transponder nodes, looking for the one whose
    // record is the made transponder. The outer loop stops once it is found.
    for (wxTreeItemId s = tree->Tree()->GetFirstChild(tree->SatellitesRoot(), satellites); s.IsOk() && !shown;
         s = tree->Tree()->GetNextChild(tree->SatellitesRoot(), satellites))
    {
        wxTreeItemIdValue transponders;
        for (wxTreeItemId t = tree->Tree()->GetFirstChild(s, transponders); t.IsOk();
             t = tree->Tree()->GetNextChild(s, transponders))
            shown = shown || tree->RecordOf(t) == &made;
    }
    EXPECT_TRUE(shown);
}

TEST_F(Clipboard, WithoutASatelliteOfThatNameAtThatPositionNothingIsPastedAndTheStatusBarSaysWhy)
{
    CopyFromNewDocument({kZdf, k3sat});
    CQuellorin9750Doc* target = NewDocument();
    const CTransponderData& shared = target->Db().transponders[kSharedTransponder];
    // The index of the satellite at the shared transponder's position. Renaming it leaves a
    // satellite at the right place whose name no longer matches.
    const int astra = target->Db().satellites.FindSatelliteByPosition(shared.positionTenths(), shared.westFlag());
    target->Edit("rename", [astra](CChannelDatabase& db) { SetSatelliteName(db.satellites[astra], "Astra One"); });
    // Counted after the rename's own step, so an equal count after the paste shows it added
    // nothing to undo.
    const int modifiedSteps = static_cast<int>(target->GetCommandProcessor()->GetCommands().GetCount());
    Command(ID_EDIT_PASTE);

    EXPECT_EQ(target->Db().services.CountUsedServices(kTvList), kTvServices);
    EXPECT_TRUE(messages.empty()) << "no message box";
    EXPECT_EQ(static_cast<int>(target->GetCommandProcessor()->GetCommands().GetCount()), modifiedSteps);
    EXPECT_EQ(MainFrame()->GetStatusBar()->GetStatusText(0),
              "0 of 2 channels pasted. Not pasted: 2 without a satellite of the same name and position.");
}

TEST_F(Clipboard, TvChannelsAreNotPastedIntoTheRadioList)
{
    CQuellorin9750Doc* doc = CopyFromNewDocument({kZdf});
    // Switches the list to radio channels, which is where the TV channels are then refused.
    Command(ID_VIEW_RADIO);
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, ResourceString(IDS_PASTE_WRONG_LIST_KIND));
    EXPECT_NE(messages[0].style & wxICON_WARNING, 0);
    EXPECT_EQ(doc->Db().services.CountUsedServices(kTvList), kTvServices);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(Clipboard, WithNoRowSelectedThePastedChannelsFollowTheListInClipboardOrderAllSelected)
{
    CopyFromNewDocument({kKika, kZdf, k3sat});
    CQuellorin9750Doc* target = NewDocument();
    List()->SelectServices({});
    Command(ID_EDIT_PASTE);
    const std::vector<std::string> pasted{"ZDF HD", "3sat HD", "KiKA HD"};
    // The pasted rows follow the block's order (ZDF, 3sat, KiKA), not the order in which the slots
    // were selected for the copy.
    EXPECT_EQ(RowNames(kTvServices, 3), pasted);
    EXPECT_EQ(SelectedNames(), pasted);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ServiceName(target->Db().services[kTvServices + i]), pasted[static_cast<size_t>(i)]);
    EXPECT_EQ(target->Db().services.CountUsedServices(kTvList), kTvServices + 3);
}

TEST_F(Clipboard, PasteFavouritesDecidesWhetherPastedChannelsKeepTheirFavouriteLists)
{
    ASSERT_EQ(App().settings.pasteFavourites, 1) << "the option's first value";
    CQuellorin9750Doc* doc = CopyFromNewDocument({kDasErste});
    ASSERT_TRUE(IsInFavourite(doc->Db().services[kDasErste], 1)) << "in FAV 2";
    // Option 1 clears the favourites of pasted channels (expected 0). Option 0 keeps the source's
    // favourite bits.
    for (int option : {1, 0})
    {
        App().settings.pasteFavourites = option;
        CQuellorin9750Doc* target = NewDocument();
        List()->SelectServices({});
        Command(ID_EDIT_PASTE);
        const CServiceData& pasted = target->Db().services[kTvServices];
        ASSERT_EQ(ServiceName(pasted), "Das Erste HD");
        EXPECT_EQ(pasted.favourites(), option == 1 ? 0 : doc->Db().services[kDasErste].favourites());
    }
    // Restores the first value for the tests that follow.
    App().settings.pasteFavourites = 1;
}

TEST_F(Clipboard, CutTakesTheChannelsOutAndPutsThemOnTheClipboard)
{
    CQuellorin9750Doc* doc = NewDocument();
    SelectSlots(doc, {kZdf, k3sat});
    ASSERT_TRUE(CommandState(ID_EDIT_CUT).first);
    Command(ID_EDIT_CUT);
    const CChannelDatabase& db = doc->Db();
    // Two cut from 30 leaves 28 used slots. Array size, row count and numbering all close up, so
    // arte HD moves to slot 1 and gets channel number 2.
    EXPECT_EQ(db.services.CountUsedServices(kTvList), kTvServices - 2);
    EXPECT_EQ(db.services.GetCount(), CServiceDataArray::kSlots);
    EXPECT_EQ(ServiceName(db.services[1]), "arte HD");
    EXPECT_EQ(List()->RowCount(), kTvServices - 2);
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"arte HD"}) << "the row where the cut began";
    EXPECT_EQ(db.services[1].channelNumber(), 2u);

    CClipboardEntries entries;
    const std::vector<uint8_t> block = ClipboardBlock();
    ReadClipboardBlock(block.data(), block.size(), entries);
    ASSERT_EQ(entries.services.GetCount(), 2);
    EXPECT_EQ(ServiceName(entries.services[0]), "ZDF HD");
    EXPECT_EQ(ServiceName(entries.services[1]), "3sat HD");
}

TEST_F(Clipboard, CtrlACtrlCAndCtrlVInTheListSelectCopyAndPaste)
{
    CQuellorin9750Doc* doc = NewDocument();
    SelectSlots(doc, {kZdf});
    // The list's part that takes the keys (on GTK a window inside it).
    wxWindow* focused = List()->ListCtrl()->RowsArea();
    ASSERT_NE(focused, nullptr);
    PressCtrl(focused, 'C');
    // Flush runs pending events so the key's command has finished before the clipboard is read.
    Flush();
    CClipboardEntries entries;
    const std::vector<uint8_t> block = ClipboardBlock();
    ReadClipboardBlock(block.data(), block.size(), entries);
    ASSERT_EQ(entries.services.GetCount(), 1);
    EXPECT_EQ(ServiceName(entries.services[0]), "ZDF HD");

    SelectSlots(doc, {kDasErste});
    PressCtrl(focused, 'V');
    Flush();
    EXPECT_EQ(ServiceName(doc->Db().services[0]), "ZDF HD");

    // In the tree the keys are not the list's.
    PressCtrl(MainFrame()->ActiveDocumentWindow()->TreeView()->Tree(), 'V');
    PressCtrl(MainFrame()->ActiveDocumentWindow()->TreeView()->Tree(), 'A');
    Flush();
    // Ctrl+V and Ctrl+A sent to the tree changed nothing: still 31 channels and one selected row.
    EXPECT_EQ(doc->Db().services.CountUsedServices(kTvList), kTvServices + 1);
    EXPECT_EQ(List()->SelectedRows().size(), 1u);

    PressCtrl(focused, 'A');
    Flush();
    // Ctrl+A in the list selects all 31 rows, including the pasted one.
    EXPECT_EQ(List()->SelectedRows().size(), static_cast<size_t>(kTvServices + 1));
}

TEST_F(Clipboard, CutAndPasteWaitForASelectionAndStayOutOfFavouriteLists)
{
    CQuellorin9750Doc* doc = CopyFromNewDocument({kZdf});
    CLeftView* tree = MainFrame()->ActiveDocumentWindow()->TreeView();
    wxTreeItemIdValue cookie;
    // Selects the first favourite list. In a favourite list, copy is still offered, but cut and
    // paste are not.
    tree->Tree()->SelectItem(tree->Tree()->GetFirstChild(tree->FavouritesRoot(), cookie));
    Flush();
    ASSERT_EQ(tree->SelectedKind(), CLeftView::NodeKind::favourites);
    SelectSlots(doc, {kDasErste});
    EXPECT_TRUE(CommandState(ID_EDIT_COPY).first);
    EXPECT_FALSE(CommandState(ID_EDIT_CUT).first);
    EXPECT_FALSE(CommandState(ID_EDIT_PASTE).first);

    // Once the document is closed, no document window is left, so copy and paste are both
    // disabled.
    MainFrame()->GetDocumentManager()->CloseDocument(doc, true);
    Flush();
    EXPECT_FALSE(CommandState(ID_EDIT_COPY).first) << "no document window";
    EXPECT_FALSE(CommandState(ID_EDIT_PASTE).first);
}

TEST_F(Clipboard, OtherDataOnTheClipboardIsRefused)
{
    CQuellorin9750Doc* doc = NewDocument();
    {
        wxClipboardLocker locker;
        ASSERT_TRUE(!!locker);
        // Text on the clipboard, not channel data, so paste must stay disabled.
        wxTheClipboard->SetData(new wxTextDataObject("Das Erste HD"));
    }
    wxMilliSleep(400); // the commands' enabled state asks the clipboard anew
    EXPECT_FALSE(CommandState(ID_EDIT_PASTE).first);
    // Neither the command nor Ctrl+V runs while there is nothing to paste.
    Command(ID_EDIT_PASTE);
    ASSERT_NE(List()->ListCtrl()->RowsArea(), nullptr);
    PressCtrl(List()->ListCtrl()->RowsArea(), 'V');
    Flush();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(doc->IsModified());
}

// Blocks offered under our format by another program: they paste their
// complete entries or nothing, through the real command.
TEST_F(Clipboard, DamagedBlocksFromAnotherProgramPasteOnlyCompleteEntries)
{
    CQuellorin9750Doc* source = NewDocument();
    const std::vector<const CServiceData*> two{&source->Db().services[kZdf], &source->Db().services[k3sat]};
    std::vector<uint8_t> good = WriteClipboardBlock(source->Db(), two);
    std::vector<uint8_t> random(1000);
    // A fixed seed gives the same random bytes on every run.
    std::mt19937 generator(13);
    for (uint8_t& b : random)
        b = static_cast<uint8_t>(generator());
    // Twelve bytes of 0xFF give every count field its largest value. The paste must not trust
    // those counts.
    std::vector<uint8_t> claims(12, 0xFF);
    struct Case
    {
        const char* what;
        std::vector<uint8_t> block;
        int pasted;
    };
    const Case cases[] = {
        {"as written", good, 2},
        {"the last transponder cut short", std::vector<uint8_t>(good.begin(), good.end() - 5), 1},
        {"random bytes", random, 0},
        {"4 GiB claimed in 12 bytes", claims, 0},
        {"empty", {}, 0},
    };
    // Each case uses a fresh document, which is closed before the next one.
    for (const Case& c : cases)
    {
        CQuellorin9750Doc* target = NewDocument();
        // Offers the bytes under the channel format, as another program would.
        ASSERT_TRUE(PutChannelsOnClipboard(c.block));
        List()->SelectServices({});
        Command(ID_EDIT_PASTE);
        EXPECT_EQ(target->Db().services.CountUsedServices(kTvList), kTvServices + c.pasted) << c.what;
        EXPECT_EQ(target->Db().services.GetCount(), CServiceDataArray::kSlots) << c.what;
        // The fixture's reply to a question box that closing the changed document may raise, set
        // before each close.
        answer = wxNO;
        MainFrame()->GetDocumentManager()->CloseDocument(target, true);
        Flush();
    }
}

// The other editor: this test program again, started by the test below
// with only this test, on the same display.
TEST_F(Clipboard, DISABLED_OtherEditorPastes)
{
    CQuellorin9750Doc* doc = NewDocument();
    List()->SelectServices({});
    ASSERT_TRUE(CommandState(ID_EDIT_PASTE).first) << "the first editor's channels are offered";
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(RowNames(kTvServices, 2), (std::vector<std::string>{kFromTheFirstEditor[0], kFromTheFirstEditor[1]}));
    EXPECT_EQ(doc->Db().services.CountUsedServices(kTvList), kTvServices + 2);
}

// An editor that copies two channels and quits: this test program again,
// started by the test below with only this test.
TEST_F(Clipboard, DISABLED_EditorCopiesAndQuits)
{
    CQuellorin9750Doc* doc = NewDocument();
    doc->Edit("names", [](CChannelDatabase& db) {
        SetServiceName(db.services[kZdf], kFromTheFirstEditor[0]);
        SetServiceName(db.services[k3sat], kFromTheFirstEditor[1]);
    });
    SelectSlots(doc, {kZdf, k3sat});
    Command(ID_EDIT_COPY);
}

// Runs this test program with only the given (disabled) test and waits for
// it to end, answering the clipboard's requests meanwhile; its output.
wxString RunOtherEditor(AppFixture& f, const char* test, int& status)
{
    wxProcess other;
    other.Redirect();
    bool ended = false;
    status = -1;
    other.Bind(wxEVT_END_PROCESS, [&](wxProcessEvent& event) {
        ended = true;
        status = event.GetExitCode();
    });
    const wxString program = wxStandardPaths::Get().GetExecutablePath();
    wxString runtime;
    wxGetEnv("XDG_RUNTIME_DIR", &runtime);
    // Set only around wxExecute, so the child inherits this process's runtime folder and it is
    // removed again in this process right afterwards.
    wxSetEnv("QUELLORIN_TEST_RUNTIME_DIR", runtime);
    const long pid = wxExecute(wxString::Format("\"%s\" --gtest_filter=%s --gtest_also_run_disabled_tests",
                                                program, test),
                               wxEXEC_ASYNC, &other);
    wxUnsetEnv("QUELLORIN_TEST_RUNTIME_DIR");
    // wxExecute gives a pid of 0 or less when the program could not be started.
    if (pid <= 0)
        return "not started";
    wxString output;
    // Reads until no more input is ready, and stops on a read of zero bytes. Draining while
    // waiting keeps the redirected pipes from filling and stalling the child.
    auto drain = [&output](wxInputStream* in) {
        char buffer[4096];
        while (in && in->CanRead())
        {
            in->Read(buffer, sizeof buffer);
            if (in->LastRead() == 0)
                break;
            output += wxString::FromUTF8(buffer, in->LastRead());
        }
    };
    // Up to 6000 rounds of 10 ms, about 60 seconds. Flush keeps this process answering clipboard
    // requests and lets the end event arrive.
    for (int i = 0; i < 6000 && !ended; ++i)
    {
        f.Flush();
        drain(other.GetInputStream());
        drain(other.GetErrorStream());
        wxMilliSleep(10);
    }
    if (!ended)
    {
        // After the kill, waits up to about 5 more seconds for the end event before reporting.
        wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
        for (int i = 0; i < 500 && !ended; ++i)
        {
            f.Flush();
            wxMilliSleep(10);
        }
        return output + "\nthe other editor did not end";
    }
    // Reads whatever the child wrote between the last round and its end.
    drain(other.GetInputStream());
    drain(other.GetErrorStream());
    return output;
}

TEST_F(Clipboard, ChannelsCopiedInAnEditorThatQuitArePastedInAnother)
{
    int status = -1;
    const wxString output = RunOtherEditor(*this, "Clipboard.DISABLED_EditorCopiesAndQuits", status);
    ASSERT_EQ(status, 0) << output.utf8_string();
    // An exit status of 0 would also come from a filter that matched no test. The summary line
    // proves the child's one test ran and passed.
    ASSERT_NE(output.find("[  PASSED  ] 1 test."), wxString::npos) << output.utf8_string();

    // No program owns the clipboard now; the copy is still offered.
    CQuellorin9750Doc* doc = NewDocument();
    // With no selection, the quit editor's two channels are expected right after the 30 TV
    // channels.
    List()->SelectServices({});
    ASSERT_TRUE(CommandState(ID_EDIT_PASTE).first) << "the quit editor's channels are offered";
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(RowNames(kTvServices, 2), (std::vector<std::string>{kFromTheFirstEditor[0], kFromTheFirstEditor[1]}));
    EXPECT_EQ(doc->Db().services.CountUsedServices(kTvList), kTvServices + 2);

    // Once another program owns the clipboard, its data counts, not the kept copy.
    {
        wxClipboardLocker locker;
        ASSERT_TRUE(!!locker);
        wxTheClipboard->SetData(new wxTextDataObject("Das Erste HD"));
    }
    wxMilliSleep(400);
    // Paste is disabled now, even though the kept copy from the quit editor still exists.
    EXPECT_FALSE(CommandState(ID_EDIT_PASTE).first);
}

TEST_F(Clipboard, ChannelsCopiedInOneEditorArePastedInAnotherOnTheSameDisplay)
{
    CQuellorin9750Doc* doc = NewDocument();
    doc->Edit("names", [](CChannelDatabase& db) {
        SetServiceName(db.services[kZdf], kFromTheFirstEditor[0]);
        SetServiceName(db.services[k3sat], kFromTheFirstEditor[1]);
    });
    SelectSlots(doc, {kZdf, k3sat});
    Command(ID_EDIT_COPY);

    // This editor answers the other one's requests for the clipboard while
    // it waits for it to end.
    wxProcess other;
    other.Redirect();
    bool ended = false;
    int status = -1;
    other.Bind(wxEVT_END_PROCESS, [&](wxProcessEvent& event) {
        ended = true;
        status = event.GetExitCode();
    });
    const wxString program = wxStandardPaths::Get().GetExecutablePath();
    // QUELLORIN_TEST_RUNTIME_DIR is not set here, so the child's SetUp falls back to its own
    // tempDir. It has to get the channels from this editor's live clipboard.
    const long pid = wxExecute(wxString::Format("\"%s\" --gtest_filter=Clipboard.DISABLED_OtherEditorPastes "
                                                "--gtest_also_run_disabled_tests",
                                                program),
                               wxEXEC_ASYNC, &other);
    ASSERT_GT(pid, 0);
    wxString output;
    auto drain = [&output](wxInputStream* in) {
        char buffer[4096];
        while (in && in->CanRead())
        {
            in->Read(buffer, sizeof buffer);
            if (in->LastRead() == 0)
                break;
            output += wxString::FromUTF8(buffer, in->LastRead());
        }
    };
    // Same wait as in RunOtherEditor, about 60 seconds. This editor owns the clipboard, so only
    // its Flush lets the child's paste receive the data.
    for (int i = 0; i < 6000 && !ended; ++i)
    {
        Flush();
        drain(other.GetInputStream());
        drain(other.GetErrorStream());
        wxMilliSleep(10);
    }
    if (!ended)
    {
        wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
        for (int i = 0; i < 500 && !ended; ++i)
        {
            Flush();
            wxMilliSleep(10);
        }
        // FAIL ends the test after the child has been killed and waited for.
        FAIL() << "the other editor did not end";
    }
    drain(other.GetInputStream());
    drain(other.GetErrorStream());
    EXPECT_EQ(status, 0) << output.utf8_string();
    // The child's test itself checks the pasted names. The summary line shows it ran and passed.
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), wxString::npos) << "the other editor pasted: " << output.utf8_string();
}
} // namespace
