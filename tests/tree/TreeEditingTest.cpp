// The tree's editing commands through the real routing (context menus and
// the ribbon), and the nodes following the panes' edits: the tables, the
// nodes, the document's current records and what the list shows after each.
#include "TreeFixture.h"

#include "database/Position.h"
#include "languages/Resources.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"
#include "tree/SatelliteTreeLabel.h"

#include <wx/cmdproc.h>

#include <array>

namespace
{
using TreeEditing = TreeFixture;

// Counts every step the command processor holds; an unchanged count means the command stored no
// step.
size_t Steps(CQuellorin9750Doc* doc)
{
    return doc->GetCommandProcessor()->GetCommands().GetCount();
}

wxString LastStepName(CQuellorin9750Doc* doc)
{
    // The step done last, or none, in which case the name is empty.
    const wxCommand* step = doc->GetCommandProcessor()->GetCurrentCommand();
    return step ? step->GetName() : wxString();
}

const CServiceData* ServiceNamed(CQuellorin9750Doc* doc, const std::string& name)
{
    // Unused slots are skipped because the table keeps its free slots; the first used service with
    // the name is returned.
    for (const CServiceData* s : doc->Db().services)
    {
        if (s->IsUsed() && ServiceName(*s) == name)
            return s;
    }
    return nullptr;
}

// Counts only used slots, since the table always has 14999.
int UsedServices(CQuellorin9750Doc* doc)
{
    int used = 0;
    for (const CServiceData* s : doc->Db().services)
        used += s->IsUsed() ? 1 : 0;
    return used;
}

TEST_F(TreeEditing, NewTransponderGoesIntoTheFirstFreeSlotUnderTheSatelliteOfTheNode)
{
    // A free slot before Astra's transponders.
    doc->Edit("free a slot", [](CChannelDatabase& db) { db.transponders[5].bytes.fill(0); });
    const CServiceData* shown = list->RowService(0);

    RightClick(Astra(), ID_SATELLITE_NEW_TRANSPONDER);
    const CTransponderData* created = doc->Db().transponders.GetAt(5);
    EXPECT_TRUE(SamePosition(created->satPosition(), 0x10C0));
    // A new record gets this label, which sorts first among Astra's transponders.
    EXPECT_EQ(TransponderLabel(*created), "1 V 1 ");
    EXPECT_EQ(LastStepName(doc), ResourceString(IDS_STEP_NEW_TRANSPONDER));
    // Its node, first by label, chosen by the program: the list stays.
    const wxTreeItemId node = tree->GetSelection();
    EXPECT_EQ(RecordOf<CTransponderData>(node), created);
    EXPECT_EQ(tree->GetItemText(node), "1 V 1 ");
    EXPECT_EQ(Children(Astra()).front(), node);
    // 85 transponders plus the new one.
    EXPECT_EQ(Children(Astra()).size(), 86u);
    EXPECT_EQ(treeView->CurrentTransponderNode(), node);
    EXPECT_EQ(doc->Current().transponder, created);
    EXPECT_EQ(MainFrame()->TransponderPane().CurrentRecord(), created);
    // The new node is the program's choice, so the list keeps its content and its first row.
    EXPECT_EQ(list->Content(), ListContent::AllServices);
    EXPECT_EQ(list->RowService(0), shown);

    // From a transponder node (and the ribbon): on that transponder's satellite.
    const wxTreeItemId hotBird = Node(Satellites(), "Hot Bird");
    // When started from a transponder, the new transponder goes on that transponder's satellite
    // and takes slot 2306, the next free slot.
    Choose(Children(hotBird)[3]);
    Command(ID_TRANSPONDER_NEW_TRANSPONDER);
    const CTransponderData* second = doc->Db().transponders.GetAt(2306);
    EXPECT_TRUE(SamePosition(second->satPosition(), RecordOf<CSatelliteData>(hotBird)->position()));
    EXPECT_EQ(RecordOf<CTransponderData>(tree->GetSelection()), second);
    EXPECT_EQ(tree->GetItemParent(tree->GetSelection()), hotBird);
}

TEST_F(TreeEditing, NewTransponderWithoutASatelliteSaysSoAndChangesNothing)
{
    // The providers root is opened so that the ARD node can be chosen.
    tree->Expand(treeView->ProvidersRoot());
    for (const wxTreeItemId& node :
         {Satellites(), Node(treeView->ProvidersRoot(), "ARD"), Favourites(0)})
    {
        messages.clear();
        Choose(node);
        Command(ID_SATELLITE_NEW_TRANSPONDER);
        // Each choice gives exactly one message: an error icon with no yes/no buttons.
        ASSERT_EQ(messages.size(), 1u) << tree->GetItemText(node);
        EXPECT_EQ(messages[0].text, "Kein SatArrayPos");
        EXPECT_EQ(messages[0].style & wxYES_NO, 0);
        EXPECT_EQ(messages[0].style & wxICON_MASK, wxICON_ERROR);
    }
    // No step and no change, so the document stays unmodified.
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(TreeEditing, AFullTransponderTableRefusesANewTransponder)
{
    // Every free slot is given to Astra, so the table is full; the rebuild hint makes the tree
    // show the new nodes.
    doc->Edit("fill the table",
              [](CChannelDatabase& db)
              {
                  for (CTransponderData* t : db.transponders)
                  {
                      if (t->IsFree())
                      {
                          t->setSatPosition(0x10C0);
                          t->setFrequency(12000);
                      }
                  }
              },
              {CDocHint(kHintRebuildTree)});
    Flush();
    const size_t nodes = Children(Astra()).size();
    const size_t steps = Steps(doc);

    RightClick(Astra(), ID_SATELLITE_NEW_TRANSPONDER);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Es konnte kein neuer Transponder erzeugt werden.");
    EXPECT_EQ(Children(Astra()).size(), nodes);
    // The refusal shows a message but adds neither a step nor a node.
    EXPECT_EQ(Steps(doc), steps) << "no step for a refusal";
}

TEST_F(TreeEditing, DeletingTheChannelsOfATransponderEmptiesItsList)
{
    Choose(ZdfTransponder());
    ASSERT_EQ(list->RowCount(), 5);
    // Row 0 is selected and made the current service, and the panes are shown, so the properties
    // pane holds a channel that is about to be deleted.
    list->SelectServices({list->RowService(0)});
    CCurrentRecords current = doc->Current();
    current.service = list->RowService(0);
    doc->SetCurrent(current);
    MainFrame()->ShowPanesForActiveDocument();

    RightClick(ZdfTransponder(), ID_TRANSPONDER_DELETE_CHANNELS);
    EXPECT_EQ(LastStepName(doc), ResourceString(IDS_STEP_DELETE_TRANSPONDER_CHANNELS));
    EXPECT_EQ(list->RowCount(), 0);
    // 36 channels in use less ZDF's 5.
    EXPECT_EQ(UsedServices(doc), 36 - 5);
    EXPECT_EQ(doc->Db().services.GetCount(), 14999) << "the table keeps its slots";
    EXPECT_TRUE(ZdfTransponder().IsOk()) << "the transponder stays";
    // Each current record that was deleted is cleared, so the properties pane empties as well.
    EXPECT_EQ(doc->Current().service, nullptr) << "no pane goes on showing a deleted channel";
    EXPECT_EQ(MainFrame()->PropertiesPane().CurrentRecord(), nullptr);
}

TEST_F(TreeEditing, DeletingATransponderMovesTheLaterOnesDownAndChoosesItsNeighbour)
{
    const CTransponderData* zdf = RecordOf<CTransponderData>(ZdfTransponder());
    const CTransponderData* next =
        RecordOf<CTransponderData>(tree->GetNextSibling(ZdfTransponder()));
    const CServiceData* erste = ServiceNamed(doc, "Das Erste HD");
    // Das Erste HD refers to transponder slot 780; this index is checked again after the delete.
    ASSERT_EQ(erste->TransponderIndex(), 780);
    Choose(ZdfTransponder());

    RightClick(ZdfTransponder(), ID_TRANSPONDER_DELETE);
    EXPECT_EQ(LastStepName(doc), ResourceString(IDS_STEP_DELETE_TRANSPONDER));
    const CTransponderDataArray& table = doc->Db().transponders;
    // The table keeps 3000 slots: the deleted record moves to slot 2999 and is zeroed there.
    EXPECT_EQ(table.GetCount(), 3000);
    EXPECT_EQ(table.GetAt(2999), zdf);
    EXPECT_EQ(zdf->bytes, (std::array<uint8_t, 12>{})) << "the last slot is all zero";
    EXPECT_EQ(table.IndexOf(next), 778);
    // Every slot after the deleted one moves down by one, and service references follow, so 780
    // becomes 779.
    EXPECT_EQ(erste->TransponderIndex(), 779) << "references to later slots follow them";
    EXPECT_EQ(ServiceNamed(doc, "ZDF HD"), nullptr) << "its channels are gone";
    EXPECT_FALSE(ZdfTransponder().IsOk());
    // The next transponder is chosen, the panes and the list follow it.
    EXPECT_EQ(RecordOf<CTransponderData>(tree->GetSelection()), next);
    EXPECT_EQ(doc->Current().transponder, next);
    EXPECT_EQ(MainFrame()->TransponderPane().CurrentRecord(), next);
    EXPECT_EQ(list->Content(), ListContent::Transponder);
    // The list's filter points at the next transponder's new slot.
    EXPECT_EQ(list->Rows().Filter().index, 778);

    // Undo brings it back chosen with its channels listed; redo takes it away again.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(RecordOf<CTransponderData>(tree->GetSelection()), zdf);
    EXPECT_EQ(list->RowCount(), 5);
    EXPECT_TRUE(tree->IsExpanded(Astra()));
    Command(ID_EDIT_REDO);
    EXPECT_FALSE(ZdfTransponder().IsOk());
    EXPECT_EQ(RecordOf<CTransponderData>(tree->GetSelection()), next);

    // The last of a satellite's transponders: the one before; the very
    // last: the satellite itself, which then lists no channels.
    const wxTreeItemId nss = Node(Satellites(), "NSS 9");
    tree->Expand(nss);
    // Each round deletes the last transponder. The new last one is chosen, or NSS 9 itself once
    // none are left; with 6 transponders this means five rounds of a neighbour, then the
    // satellite.
    while (!Children(nss).empty())
    {
        const std::vector<wxTreeItemId> left = Children(nss);
        Choose(left.back());
        Command(ID_TRANSPONDER_DELETE);
        const wxTreeItemId expected = left.size() > 1 ? Children(nss).back() : nss;
        EXPECT_EQ(tree->GetSelection(), expected) << left.size();
    }
    EXPECT_EQ(doc->Current().satellite, RecordOf<CSatelliteData>(nss));
    EXPECT_EQ(doc->Current().transponder, nullptr);
    EXPECT_EQ(MainFrame()->TransponderPane().CurrentRecord(), nullptr);
    // The satellite itself is shown, and it has no channels left.
    EXPECT_EQ(list->Content(), ListContent::Satellite);
    EXPECT_EQ(list->RowCount(), 0);
}

TEST_F(TreeEditing, UndoKeepsTheChosenTransponderListedWhenItsSlotMoves)
{
    // The transponders in use move to slots 0 to 13, and back on undo.
    Command(ID_REMOVE_UNUSED_TRANSPONDERS);
    tree->Expand(Astra());
    // This is the transponder that lies at slot 780 once the undo has run, the one carrying Das
    // Erste HD and three other channels.
    Choose(Node(Astra(), "11494 H"));
    const CTransponderData* chosen = RecordOf<CTransponderData>(tree->GetSelection());
    ASSERT_EQ(list->RowCount(), 4);
    list->SelectServices({list->RowService(1)});
    const CServiceData* selected = list->RowService(1);

    Command(ID_EDIT_UNDO);
    EXPECT_EQ(doc->Db().transponders.IndexOf(chosen), 780);
    EXPECT_EQ(RecordOf<CTransponderData>(tree->GetSelection()), chosen);
    EXPECT_EQ(list->Rows().Filter().index, 780);
    EXPECT_EQ(ListNames(),
              (std::vector<std::string>{"Das Erste HD", "arte HD", "phoenix HD", "ONE HD"}));
    // The selected row also survives the undo.
    EXPECT_EQ(list->SelectedServices(), std::vector<const CServiceData*>{selected});
}

TEST_F(TreeEditing, DeletingTheTranspondersOfASatelliteKeepsItsNode)
{
    Choose(ZdfTransponder());
    RightClick(Astra(), ID_SATELLITE_DELETE_TRANSPONDERS);
    EXPECT_EQ(LastStepName(doc), ResourceString(IDS_STEP_DELETE_SATELLITE_TRANSPONDERS));
    ASSERT_TRUE(Astra().IsOk());
    EXPECT_TRUE(Children(Astra()).empty());
    EXPECT_EQ(TranspondersAt(*RecordOf<CSatelliteData>(Astra())), 0);
    // Astra held all 36 channels, so none are left in use.
    EXPECT_EQ(UsedServices(doc), 0) << "every channel was on Astra";
    // The satellite's transponders are emptied, but the table keeps all 3000 slots.
    EXPECT_EQ(doc->Db().transponders.GetCount(), 3000);
    // The chosen transponder went: its satellite is chosen.
    EXPECT_EQ(tree->GetSelection(), Astra());
    EXPECT_EQ(list->RowCount(), 0);
    // The satellite stays current while the emptied transponder is cleared.
    EXPECT_EQ(doc->Current().satellite, RecordOf<CSatelliteData>(Astra()))
        << "the satellite pane keeps its record";
    EXPECT_EQ(doc->Current().transponder, nullptr) << "but no pane shows an emptied transponder";
}

TEST_F(TreeEditing, AnEditedTransponderIsRelabelledAndItsSatellitesTranspondersSortedByFrequency)
{
    Choose(ZdfTransponder());
    const CTransponderData* zdf = RecordOf<CTransponderData>(ZdfTransponder());
    // This mimics a pane edit: a named step plus a hint that names the record that was edited.
    doc->Edit(ResourceString(IDS_STEP_CHANGE_TRANSPONDER),
              [zdf](CChannelDatabase& db) { db.transponders.Writable(zdf)->setFrequency(10700); },
              {CDocHint(kHintRecordEdited, zdf)});
    Flush();

    // 10700 is now Astra's lowest frequency, so the node moves to the front with its new label.
    const wxTreeItemId node = Node(Astra(), "10700 H 22000 ");
    ASSERT_TRUE(node.IsOk());
    EXPECT_EQ(Children(Astra()).front(), node);
    EXPECT_EQ(tree->GetSelection(), node);
    std::vector<int> frequencies;
    for (const wxTreeItemId& t : Children(Astra()))
        frequencies.push_back(RecordOf<CTransponderData>(t)->frequency());
    EXPECT_TRUE(std::is_sorted(frequencies.begin(), frequencies.end()));
    // With a transponder chosen, the current tree node is the node of its satellite.
    EXPECT_EQ(treeView->CurrentTreeNode(), Astra());
    // Column 4 of the list shows the transponder's frequency.
    EXPECT_EQ(list->CellText(0, 4), "10700") << "the rows show the new frequency";

    // Moved to another satellite in the pane: the node moves along, still chosen.
    const wxTreeItemId hotBird = Node(Satellites(), "Hot Bird");
    const size_t hotBirdCount = Children(hotBird).size();
    doc->Edit(ResourceString(IDS_STEP_CHANGE_TRANSPONDER),
              [zdf, &hotBird, this](CChannelDatabase& db) {
                  db.transponders.Writable(zdf)->setSatPosition(
                      RecordOf<CSatelliteData>(hotBird)->position());
              },
              {CDocHint(kHintRecordEdited, zdf)});
    Flush();
    // 85 less the transponder that moved away.
    EXPECT_EQ(Children(Astra()).size(), 84u);
    ASSERT_EQ(Children(hotBird).size(), hotBirdCount + 1);
    // 10700 is also the lowest frequency at Hot Bird, so the node goes first there.
    EXPECT_EQ(RecordOf<CTransponderData>(Children(hotBird).front()), zdf)
        << "the lowest frequency there";
    EXPECT_EQ(tree->GetSelection(), Children(hotBird).front());
    EXPECT_EQ(treeView->CurrentTreeNode(), hotBird);
}

TEST_F(TreeEditing, AnEditedSatelliteRelabelsItsOwnNodeAndIsSortedAgain)
{
    // The satellites are sorted by name, so the rename has to move the node.
    Command(ID_SATELLITES_BY_NAME);
    const wxTreeItemId hotBird = Node(Satellites(), "Hot Bird");
    Choose(hotBird);
    // The satellite pane now shows Astra, the satellite of the transponder.
    Choose(ZdfTransponder());
    const CSatelliteData* astra = RecordOf<CSatelliteData>(Astra());
    const wxString hotBirdLabel = tree->GetItemText(hotBird);
    doc->Edit(ResourceString(IDS_STEP_CHANGE_SATELLITE),
              [astra](CChannelDatabase& db)
              { SetSatelliteName(*db.satellites.Writable(astra), "Zenit"); },
              {CDocHint(kHintRecordEdited, astra)});
    Flush();

    const wxTreeItemId node = treeView->SatelliteNodeOf(astra);
    // The label is built again with SatelliteTreeLabel, which is given the tree.
    EXPECT_EQ(tree->GetItemText(node), wxString::FromUTF8(SatelliteTreeLabel(*astra, tree)));
    EXPECT_TRUE(tree->GetItemText(node).EndsWith(" Zenit"));
    EXPECT_EQ(tree->GetItemText(hotBird), hotBirdLabel) << "not the satellite chosen before";
    EXPECT_EQ(treeView->CurrentSatelliteNode(), node);
    // Zenit sorts last by name.
    EXPECT_EQ(Children(Satellites()).back(), node) << "sorted by name again";
    // Column 3 of the list shows the satellite's name.
    EXPECT_EQ(list->CellText(0, 3), "Zenit");

    // Moved in the pane to AMC 8's position: it holds the transponders there.
    const CSatelliteData* hotBirdSatellite = RecordOf<CSatelliteData>(hotBird);
    // Moving Hot Bird to 0x1A92 puts it on AMC 8's position, so its node now lists the six
    // transponders there.
    doc->Edit(ResourceString(IDS_STEP_CHANGE_SATELLITE),
              [hotBirdSatellite](CChannelDatabase& db)
              { db.satellites.Writable(hotBirdSatellite)->setPosition(0x1A92); },
              {CDocHint(kHintRecordEdited, hotBirdSatellite)});
    Flush();
    const wxTreeItemId moved = treeView->SatelliteNodeOf(hotBirdSatellite);
    ASSERT_EQ(Children(moved).size(), 6u);
    for (const wxTreeItemId& t : Children(moved))
        EXPECT_TRUE(SamePosition(RecordOf<CTransponderData>(t)->satPosition(), 0x1A92));
}
} // namespace
