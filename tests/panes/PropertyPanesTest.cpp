// The three property panes: what they show of a record, what each change
// writes into it, and how the list and the tree follow.
#include "DocumentFixture.h"
#include "PaneTestSupport.h"

#include "channellist/Quellorin9750View.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "ui/ToolTips.h"
#include "panes/ComboBoxExProp.h"
#include "panes/PaneToolBar.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"
#include "tree/LeftView.h"

#include <wx/cmdproc.h>
#include <wx/propgrid/manager.h>

namespace
{
// SetUp stops early when the base setup failed fatally, so list is never read from a window that
// was not made.
class Panes : public DocumentFixture
{
  protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The list of the active document window, which RowTexts searches.
        list = MainFrame()->ActiveDocumentWindow()->ListView();
    }

    CPropertiesWnd& ServicePane() { return MainFrame()->PropertiesPane(); }
    CTransponderWnd& TransponderPane() { return MainFrame()->TransponderPane(); }
    CSatelliteWnd& SatellitePane() { return MainFrame()->SatellitePane(); }
    const CChannelDatabase& Db() { return doc->Db(); }
    const CServiceData* Service(int slot) { return &Db().services[slot]; }
    const CTransponderData* TransponderOf(const CServiceData* s)
    {
        return &Db().transponders[s->TransponderIndex()];
    }
    const CSatelliteData* SatelliteOf(const CTransponderData* t)
    {
        return Db().satellites.SatelliteOf(*t);
    }
    // Serializes the whole database through BuildBody. Two equal bodies show that no byte changed
    // between them.
    std::vector<uint8_t> Body() { return BuildBody(Db()); }
    // The texts of a service's row in the list.
    wxString RowTexts(const CServiceData* s)
    {
        // A service without a row gives -1, which stops the loop and leaves an empty string. Each
        // cell is followed by "|", so cells A, B, C give "A|B|C|".
        const int row = list->FindRow(s);
        wxString texts;
        for (int column = 0; row >= 0 && column < CQuellorin9750View::kColumnCount; ++column)
            texts += list->CellText(row, column) + "|";
        return texts;
    }
    // The label of the tree node that carries a record.
    wxString NodeText(const void* record)
    {
        CLeftView* tree = MainFrame()->ActiveDocumentWindow()->TreeView();
        wxString text;
        // Depth-first walk that needs a std::function because the lambda calls itself. When
        // several nodes carry the record, the last one visited wins. The root itself is never
        // tested, and no match leaves the text empty.
        std::function<void(const wxTreeItemId&)> visit = [&](const wxTreeItemId& node)
        {
            wxTreeItemIdValue cookie;
            for (wxTreeItemId c = tree->Tree()->GetFirstChild(node, cookie); c.IsOk();
                 c = tree->Tree()->GetNextChild(node, cookie))
            {
                if (tree->RecordOf(c) == record)
                    text = tree->Tree()->GetItemText(c);
                visit(c);
            }
        };
        visit(tree->SatellitesRoot());
        return text;
    }
    // Stays null until SetUp has run successfully.
    CQuellorin9750View* list = nullptr;
};

TEST_F(Panes, TheServicePaneShowsAChannelAndARenameReachesTheRecordAndTheRow)
{
    const CServiceData* s = Service(1);
    // Only the service is given, so the transponder and satellite panes get null records.
    ShowInPanes(*this, *doc, s);
    const CTransponderData* t = TransponderOf(s);
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kName), wxString::FromUTF8(ServiceName(*s)));
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kServiceId),
              wxString::Format("%u", s->serviceId()));
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kSatellite),
              wxString::FromUTF8(SatelliteLabel(*SatelliteOf(t))));
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kTransponder),
              wxString::FromUTF8(TransponderLabel(*t)));
    EXPECT_EQ(ServicePane().Item(CPropertiesWnd::kMarked)->GetValue().GetBool(), s->marked());
    // The four favourite items have consecutive ids starting at kFavourite1.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(ServicePane().Item(CPropertiesWnd::kFavourite1 + n)->GetValue().GetBool(),
                  IsInFavourite(*s, n));

    // Converted from UTF-8 so the non-ASCII character reaches the record unchanged.
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kName, wxString::FromUTF8("ZDF Österreich"));
    EXPECT_EQ(ServiceName(*s), "ZDF Österreich");
    EXPECT_TRUE(RowTexts(s).Contains(wxString::FromUTF8("ZDF Österreich")));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->UndoName(), ResourceString(IDS_STEP_CHANGE_CHANNEL));

    // Undo puts the old name back in the record, the row and the pane.
    Command(ID_EDIT_UNDO);
    // This expectation relies on the fixture's original name for slot 1.
    EXPECT_EQ(ServiceName(*s), "ZDF HD");
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kName), "ZDF HD");
    EXPECT_TRUE(RowTexts(s).Contains("ZDF HD"));
}

TEST_F(Panes, EveryServiceFieldStoresWhatTheReceiverExpects)
{
    const CServiceData* s = Service(2);
    // Sets the high four favourite bits beforehand. Ticking FAV 3 then gives 0xF0 | 0x04 = 0xF4,
    // which shows those bits stay.
    Prepare(*doc, [](CChannelDatabase& db) { db.services[2].setFavourites(0xF0); });
    ShowInPanes(*this, *doc, s);
    // A copy of the raw bytes before any edit, compared with a copy taken after them below.
    const std::vector<uint8_t> before(s->bytes.begin(), s->bytes.end());

    ChangeItem(*this, ServicePane(), CPropertiesWnd::kServiceId, wxString("70000"));
    EXPECT_EQ(s->serviceId(), 4464) << "five digits keep their low 16 bits";
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kFavourite1 + 2, true);
    EXPECT_EQ(s->favourites(), 0xF4) << "FAV 3 is bit 2; bits 4-7 stay";
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kScrambled, true);
    EXPECT_TRUE(s->scrambled());
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kMarked, true);
    EXPECT_TRUE(s->marked());
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kName, wxString(std::string(70, 'n')));
    // 70 characters are typed and only 59 are kept.
    EXPECT_EQ(ServiceName(*s), std::string(59, 'n'));

    // Service id 0 would make the channel an empty slot in the middle of its
    // list: an empty or zero id is refused and the pane shows the id again.
    for (const char* zero : {"", "0", "65536"})
    {
        // "" and "0" are zero, and 65536 keeps low 16 bits of 0, so all three are refused. The id
        // stays 4464 from the earlier edit.
        ChangeItem(*this, ServicePane(), CPropertiesWnd::kServiceId, wxString(zero));
        EXPECT_EQ(s->serviceId(), 4464) << zero;
        EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kServiceId), "4464") << zero;
    }
    // Nothing else of the record moved.
    const std::vector<uint8_t> after(s->bytes.begin(), s->bytes.end());
    // Only these byte positions are compared.
    for (size_t i : {4u, 6u, 7u, 8u, 9u})
        EXPECT_EQ(after[i], before[i]) << "byte " << i;
}

TEST_F(Panes, ChoosingASatelliteMovesTheChannelToItsFirstTransponderInTextOrder)
{
    const CServiceData* s = Service(0);
    ShowInPanes(*this, *doc, s);
    // Another satellite with several transponders.
    const CSatelliteData* own = SatelliteOf(TransponderOf(s));
    // Wants a used satellite other than the channel's own, with at least three nonzero-frequency
    // transponders at its position and a non-empty label. labels is cleared for each candidate, so
    // after the break it holds only the chosen one's transponders.
    const CSatelliteData* other = nullptr;
    std::vector<std::pair<std::string, int>> labels;
    for (const CSatelliteData* candidate : Db().satellites)
    {
        labels.clear();
        for (int i = 0; candidate->IsUsed() && candidate != own && i < Db().transponders.GetCount();
             ++i)
        {
            const CTransponderData& t = Db().transponders[i];
            if (t.frequency() != 0 && SamePosition(t.satPosition(), candidate->position()))
                labels.emplace_back(TransponderLabel(t), i);
        }
        if (labels.size() >= 3 && !SatelliteLabel(*candidate).empty())
        {
            other = candidate;
            break;
        }
    }
    ASSERT_NE(other, nullptr);
    // Pairs compare by label first, so this is the index of the label that sorts first, with the
    // lower index winning a tie. Labels "12…" at 5 and "10…" at 9 give 9.
    const int first = std::min_element(labels.begin(), labels.end())->second;

    ChangeItem(*this, ServicePane(), CPropertiesWnd::kSatellite,
               wxString::FromUTF8(SatelliteLabel(*other)));
    EXPECT_EQ(s->TransponderIndex(), first);
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kTransponder),
              wxString::FromUTF8(TransponderLabel(Db().transponders[first])));
    EXPECT_TRUE(RowTexts(s).Contains(wxString::FromUTF8(SatelliteName(*other))));
    EXPECT_EQ(doc->UndoName(), ResourceString(IDS_STEP_CHANGE_CHANNEL));

    // A satellite without transponders leaves the channel where it is.
    Prepare(*doc,
            [](CChannelDatabase& db)
            {
                // Prepare turns the last satellite slot into a named satellite at a position with
                // no transponders.
                CSatelliteData& empty = db.satellites[db.satellites.GetCount() - 1];
                empty.setPosition(1011); // 101.1 E: no transponder there
                SetSatelliteName(empty, "Lonely");
            });
    // Shown again so the satellite list includes the renamed slot.
    ShowInPanes(*this, *doc, s);
    // The body before the choice. Choosing the lonely satellite must leave every byte as it was.
    const std::vector<uint8_t> body = Body();
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kSatellite,
               wxString::FromUTF8(SatelliteLabel(Db().satellites[Db().satellites.GetCount() - 1])));
    EXPECT_EQ(Body(), body);
    // other is where the first change moved the channel.
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kSatellite),
              wxString::FromUTF8(SatelliteLabel(*other)))
        << "the pane shows where the channel still is";
}

TEST_F(Panes, AChannelWithoutAValidTransponderShowsItsOwnFieldsAndNoLists)
{
    const CServiceData* s = Service(3);
    // Another channel is shown first, so Service(2) is the earlier record that must not receive
    // the edit below.
    ShowInPanes(*this, *doc, Service(2));
    // Sets the channel's transponder reference to 0.
    Prepare(*doc, [](CChannelDatabase& db) { db.services[3].setTransponderRef(0); });
    ShowInPanes(*this, *doc, s);
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kName), wxString::FromUTF8(ServiceName(*s)));
    // With no usable transponder, both list items stay empty.
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kSatellite), "");
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kTransponder), "");
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kMarked, true);
    EXPECT_TRUE(s->marked()) << "edits go to the channel shown";
    EXPECT_FALSE(Service(2)->marked());
}

TEST_F(Panes, AfterTheShownChannelWasDeletedEditsChangeNothing)
{
    const CServiceData* s = Service(4);
    ShowInPanes(*this, *doc, s);
    // Deleted by a command whose hints the pane hears: it empties itself.
    doc->Edit("delete", [s](CChannelDatabase& db) { db.services.DeleteService(s); },
              {CDocHint(kHintTablesReplaced)});
    // Flushes so the pane receives the hint before it is checked.
    Flush();
    EXPECT_EQ(ServicePane().CurrentRecord(), nullptr);
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kName), "");

    // Deleted while the pane still shows it (no hint at all): the pane
    // checks before it writes.
    const CServiceData* t = Service(5);
    ShowInPanes(*this, *doc, t);
    // No hints are passed, so the pane still holds the deleted record.
    doc->Edit("delete quietly", [t](CChannelDatabase& db) { db.services.DeleteService(t); });
    const std::vector<uint8_t> body = Body();
    // The number of undo steps before the attempts. A refused write must add none.
    const size_t steps = doc->GetCommandProcessor()->GetCommands().GetCount();
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kName, wxString("Ghost"));
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kServiceId, wxString("4711"));
    EXPECT_EQ(Body(), body);
    EXPECT_EQ(doc->GetCommandProcessor()->GetCommands().GetCount(), steps);
    // After refusing the writes, the pane has let go of the record.
    EXPECT_EQ(ServicePane().CurrentRecord(), nullptr);
}

TEST_F(Panes, TheTransponderPaneWritesEachNumberAndThePlaneAndTheTreeFollows)
{
    const CTransponderData* t = TransponderOf(Service(0));
    // Sets four high bits in a record byte beforehand. The flags check after the plane change
    // expects them to still be set.
    Prepare(*doc, [t](CChannelDatabase& db) { db.transponders.Writable(t)->bytes[7] |= 0xF0; });
    // No service is given, so only the transponder and satellite panes get records.
    ShowInPanes(*this, *doc, nullptr, t, SatelliteOf(t));
    EXPECT_EQ(ItemText(TransponderPane(), CTransponderWnd::kFrequency),
              wxString::FromUTF8(FrequencyText(*t)));
    EXPECT_EQ(ItemText(TransponderPane(), CTransponderWnd::kSatellite),
              wxString::FromUTF8(SatelliteLabel(*SatelliteOf(t))));
    // The transponder pane shows its satellite but does not let it be edited.
    EXPECT_FALSE(TransponderPane().Item(CTransponderWnd::kSatellite)->IsEnabled());

    ChangeItem(*this, TransponderPane(), CTransponderWnd::kFrequency, wxString("11111"));
    EXPECT_EQ(t->frequency(), 11111);
    // The tree label for the transponder begins with the new frequency followed by a space.
    EXPECT_TRUE(NodeText(t).StartsWith("11111 ")) << NodeText(t);
    EXPECT_EQ(doc->UndoName(), ResourceString(IDS_STEP_CHANGE_TRANSPONDER));
    ChangeItem(*this, TransponderPane(), CTransponderWnd::kSymbolRate, wxString("70000"));
    // As with the service id: 70000 − 65536 = 4464.
    EXPECT_EQ(t->symbolRate(), 4464);
    ChangeItem(*this, TransponderPane(), CTransponderWnd::kTransportStreamId, wxString("1234"));
    EXPECT_EQ(t->transportStreamId(), 1234);
    ChangeItem(*this, TransponderPane(), CTransponderWnd::kOriginNetworkId, wxString("99999"));
    // 99999 − 65536 = 34463.
    EXPECT_EQ(t->originNetworkId(), 99999 % 65536);
    const bool vertical = t->vertical();
    // Asks for the other plane, so the change is real whichever plane it starts on.
    ChangeItem(*this, TransponderPane(), CTransponderWnd::kPlane,
               wxString(vertical ? "Horizontal" : "Vertical"));
    EXPECT_EQ(t->vertical(), !vertical);
    EXPECT_EQ(t->flags() & 0xF0, 0xF0) << "bits 1-7 stay";

    // The channel pane's transponder list shows the new text at once.
    ShowInPanes(*this, *doc, Service(0), t, SatelliteOf(t));
    EXPECT_TRUE(ItemText(ServicePane(), CPropertiesWnd::kTransponder).StartsWith("11111 "));
    // A cleared frequency stores 0, and the transponder leaves the lists.
    ChangeItem(*this, TransponderPane(), CTransponderWnd::kFrequency, wxString());
    EXPECT_EQ(t->frequency(), 0);
    const CComboBoxExProp* transponders = ServicePane().List(CPropertiesWnd::kTransponder);
    // No entry may begin with "0 ", the label start of a zero frequency.
    for (const wxString& text : transponders->EntryTexts())
        EXPECT_FALSE(text.StartsWith("0 ")) << text;
}

TEST_F(Panes, SelectingTheSameTransponderOrSatelliteAgainLeavesTheGridAlone)
{
    const CTransponderData* t = TransponderOf(Service(0));
    const CSatelliteData* sat = SatelliteOf(t);
    ShowInPanes(*this, *doc, nullptr, t, sat);
    // SetPropertyValue bypasses the change event, so the records stay as they were. Showing the
    // same records again must keep the typed text, which shows the grid was not refilled.
    TransponderPane().Grid()->SetPropertyValue(TransponderPane().Item(CTransponderWnd::kFrequency),
                                               "typed");
    SatellitePane().Grid()->SetPropertyValue(SatellitePane().Item(CSatelliteWnd::kName), "typed");
    ShowInPanes(*this, *doc, nullptr, t, sat);
    EXPECT_EQ(ItemText(TransponderPane(), CTransponderWnd::kFrequency), "typed");
    EXPECT_EQ(ItemText(SatellitePane(), CSatelliteWnd::kName), "typed");
    // Another one is shown.
    const CTransponderData* other = TransponderOf(Service(9));
    ASSERT_NE(other, t);
    ShowInPanes(*this, *doc, nullptr, other, SatelliteOf(other));
    EXPECT_EQ(ItemText(TransponderPane(), CTransponderWnd::kFrequency),
              wxString::FromUTF8(FrequencyText(*other)));
}

TEST_F(Panes, TheServicePaneShownAgainRedrawsOnlyWhatChangedElsewhere)
{
    const CServiceData* s = Service(1);
    const CTransponderData* t = TransponderOf(s);
    ShowInPanes(*this, *doc, s);
    // The same channel again, unchanged: the grid is left as it is.
    ServicePane().Grid()->SetPropertyValue(ServicePane().Item(CPropertiesWnd::kServiceId), "typed");
    ShowInPanes(*this, *doc, s);
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kServiceId), "typed");

    // What another window changed shows on the next showing: the channel's
    // own name, and its satellite's name in the satellite list.
    const struct
    {
        // Label for SCOPED_TRACE and for the undo step.
        const char* what;
        // Applied through doc->Edit with no hints, so the pane learns of it only when shown again.
        std::function<void(CChannelDatabase&)> change;
        // The item whose text must show the change.
        int itemId;
        // Evaluated after the edit, since the satellite's label depends on the new name.
        std::function<wxString()> expected;
    } cases[] = {
        {"channel renamed", [s](CChannelDatabase& db) { SetServiceName(*db.services.Writable(s), "Elsewhere"); },
         CPropertiesWnd::kName, [] { return wxString("Elsewhere"); }},
        {"satellite renamed",
         [this, t](CChannelDatabase& db) { SetSatelliteName(*db.satellites.Writable(SatelliteOf(t)), "Renamed Sat"); },
         CPropertiesWnd::kSatellite, [this, t] { return wxString::FromUTF8(SatelliteLabel(*SatelliteOf(t))); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Edit returns whether the change was made; a failure here ends the test.
        ASSERT_TRUE(doc->Edit(c.what, c.change));
        ShowInPanes(*this, *doc, s);
        EXPECT_EQ(ItemText(ServicePane(), c.itemId), c.expected());
    }
    // Once the record changed, showing the channel refilled the grid, so the typed service id is
    // gone.
    EXPECT_NE(ItemText(ServicePane(), CPropertiesWnd::kServiceId), "typed");
}

TEST_F(Panes, TheSatellitePaneShowsPositionAndSideAndStoresANameOf33Characters)
{
    const CSatelliteData* east = SatelliteOf(TransponderOf(Service(0)));
    ShowInPanes(*this, *doc, nullptr, nullptr, east);
    // The position is shown as text and cannot be edited.
    EXPECT_EQ(ItemText(SatellitePane(), CSatelliteWnd::kPosition),
              wxString::FromUTF8(PositionValueText(east->position())));
    EXPECT_EQ(ItemText(SatellitePane(), CSatelliteWnd::kSide), ResourceString(IDS_EAST));
    EXPECT_FALSE(SatellitePane().Item(CSatelliteWnd::kPosition)->IsEnabled());
    const CSatelliteData* west = nullptr;
    // The first used satellite with the west flag.
    for (const CSatelliteData* s : Db().satellites)
    {
        if (s->IsUsed() && s->westFlag() && !west)
            west = s;
    }
    ASSERT_NE(west, nullptr);
    ShowInPanes(*this, *doc, nullptr, nullptr, west);
    EXPECT_EQ(ItemText(SatellitePane(), CSatelliteWnd::kSide), ResourceString(IDS_WEST));

    // 40 characters are typed and only 33 are kept. The byte after the 33rd must be zero.
    ChangeItem(*this, SatellitePane(), CSatelliteWnd::kName, wxString(std::string(40, 'S')));
    EXPECT_EQ(SatelliteName(*west), std::string(33, 'S'));
    EXPECT_EQ(west->bytes[CSatelliteData::kNameOffset + 33], 0);
    EXPECT_EQ(doc->UndoName(), ResourceString(IDS_STEP_CHANGE_SATELLITE));
    // Checked only when the tree has a node for this satellite.
    if (!NodeText(west).empty())
    {
        EXPECT_TRUE(NodeText(west).StartsWith(wxString(std::string(33, 'S')))) << NodeText(west);
    }

    // The transponder pane's satellite follows the new name.
    const CTransponderData* onWest = nullptr;
    // The first used transponder on the west satellite, used to check the transponder pane's
    // satellite text.
    for (const CTransponderData* t : Db().transponders)
    {
        if (!onWest && t->IsUsed() && Db().satellites.SatelliteOf(*t) == west)
            onWest = t;
    }
    ASSERT_NE(onWest, nullptr);
    ShowInPanes(*this, *doc, nullptr, onWest, west);
    EXPECT_TRUE(ItemText(TransponderPane(), CTransponderWnd::kSatellite)
                    .StartsWith(wxString(std::string(33, 'S'))));
}

TEST_F(Panes, EditsGoToTheRecordOfTheDocumentThePaneShows)
{
    CQuellorin9750Doc* first = doc;
    ShowInPanes(*this, *first, Service(1));
    CQuellorin9750Doc* second = NewDocument();
    ASSERT_NE(second, nullptr);
    // The first document's body before the edit in the second one.
    const std::vector<uint8_t> firstBody = BuildBody(first->Db());
    // Slot 6 of the second document, so the edit's target is in the other database.
    ShowInPanes(*this, *second, &second->Db().services[6]);
    EXPECT_EQ(ServicePane().Document(), second);
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kName, wxString("Second"));
    EXPECT_EQ(ServiceName(second->Db().services[6]), "Second");
    EXPECT_EQ(BuildBody(first->Db()), firstBody);
    EXPECT_FALSE(first->IsModified());

    // The second window closes: the pane lets go of its channel.
    answer = wxNO;
    second->GetDocumentManager()->CloseDocument(second, true);
    Flush();
    // The pane no longer refers to the closed document, and the first one is still unchanged.
    EXPECT_NE(ServicePane().Document(), second);
    EXPECT_EQ(BuildBody(first->Db()), firstBody);
}

TEST_F(Panes, TheToolbarSwitchesOrderExpandsAndKeepsItsSpareButtonsWhereTheyBelong)
{
    // Sends an update-UI event through the toolbar's handler. A button counts as enabled unless
    // the handler disabled it, and as checked only if the handler checked it.
    auto state = [](CPaneFrame& pane, int command)
    {
        wxUpdateUIEvent event(command);
        event.SetEventObject(pane.ToolBar());
        pane.ToolBar()->GetEventHandler()->ProcessEvent(event);
        return std::make_pair(!event.GetSetEnabled() || event.GetEnabled(),
                              event.GetSetChecked() && event.GetChecked());
    };
    // Sends the same tool event as a click on the toolbar, then flushes.
    auto click = [this](CPaneFrame& pane, int command)
    {
        wxCommandEvent event(wxEVT_TOOL, command);
        event.SetEventObject(pane.ToolBar());
        pane.ToolBar()->GetEventHandler()->ProcessEvent(event);
        Flush();
    };
    // The spare buttons are disabled on the channel pane and enabled on the other two.
    EXPECT_FALSE(state(ServicePane(), ID_PANE_SPARE_1).first);
    EXPECT_FALSE(state(ServicePane(), ID_PANE_SPARE_2).first);
    for (CPaneFrame* pane :
         std::initializer_list<CPaneFrame*>{&TransponderPane(), &SatellitePane()})
    {
        EXPECT_TRUE(state(*pane, ID_PANE_SPARE_1).first);
        EXPECT_TRUE(state(*pane, ID_PANE_SPARE_2).first);
    }
    // Starts enabled and unchecked. Two clicks switch the order on and off again.
    EXPECT_EQ(state(ServicePane(), ID_PANE_ALPHABETICAL), std::make_pair(true, false));
    click(ServicePane(), ID_PANE_ALPHABETICAL);
    EXPECT_TRUE(ServicePane().Alphabetical());
    EXPECT_EQ(state(ServicePane(), ID_PANE_ALPHABETICAL), std::make_pair(true, true));
    click(ServicePane(), ID_PANE_ALPHABETICAL);
    EXPECT_FALSE(ServicePane().Alphabetical());

    // The name item's group is collapsed, and Expand All must open it again.
    wxPGProperty* group = ServicePane().Item(CPropertiesWnd::kName)->GetParent();
    ServicePane().Grid()->Collapse(group);
    click(ServicePane(), ID_PANE_EXPAND_ALL);
    EXPECT_TRUE(group->IsExpanded());

    // The tooltip option reaches the panes' buttons.
    App().settings.showToolTips = 1;
    App().settings.showToolTipDescr = 0;
    ApplyToolTips(*MainFrame());
    EXPECT_EQ(ServicePane().ToolBar()->GetToolShortHelp(ID_PANE_EXPAND_ALL),
              ResourceString(IDS_PANE_EXPAND_ALL).AfterFirst('\n'));
    // With tooltips off, the short help is empty.
    App().settings.showToolTips = 0;
    ApplyToolTips(*MainFrame());
    EXPECT_EQ(ServicePane().ToolBar()->GetToolShortHelp(ID_PANE_EXPAND_ALL), "");
}
} // namespace
