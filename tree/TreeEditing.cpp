// The tree's editing commands: new transponders and channels, deleting a
// transponder, its channels or all transponders of a satellite, each one
// undoable step; and the nodes following the panes' edits.
#include "tree/LeftView.h"

#include "document/ChannelList.h"
#include "document/DocumentWindow.h"
#include "database/RecordText.h"
#include "document/MessageBox.h"
#include "document/Settings.h"
#include "document/Quellorin9750Doc.h"
#include "document/ViewRequests.h"
#include "languages/Resources.h"
#include "tree/SatelliteTreeLabel.h"
#include "tree/TreeNodeData.h"

#include <wx/app.h>

#include <algorithm>

namespace
{
// The receiver's own texts, not the language library's.
const char* const kNoSatellite = "Kein SatArrayPos";
const char* const kNoFreeTransponder = "Es konnte kein neuer Transponder erzeugt werden.";
} // namespace

// New transponder and new service read the tree's selection, so the node the menu was opened on is
// selected first. When contextNode is not OK, the selection stays as it is.
void CLeftView::SelectContextNode()
{
    // The node whose menu was opened, which is the node the user meant.
    if (contextNode.IsOk() && Frame())
        SelectFromCode(contextNode);
}

// After a delete, drops each current record that a pane could still be editing. That means a
// service or transponder that is gone from the database or whose slot is unused, and a satellite
// that is gone. Deleting a transponder's channels can leave the transponder current and null only
// the service. The document and the panes are told only if something was dropped.
void CLeftView::ForgetEmptiedRecords()
{
    CQuellorin9750Doc* doc = Document();
    const CChannelDatabase& db = doc->Db();
    CCurrentRecords current = doc->Current();
    if (current.service && !(db.services.Contains(current.service) && current.service->IsUsed()))
        current.service = nullptr;
    if (current.transponder &&
        !(db.transponders.Contains(current.transponder) && current.transponder->IsUsed()))
        current.transponder = nullptr;
    if (current.satellite && !db.satellites.Contains(current.satellite))
        current.satellite = nullptr;
    // A pane must not go on editing an emptied slot.
    if (current != doc->Current())
    {
        doc->SetCurrent(current, this);
        SendShowPanes(tree);
    }
}

// Finds the last child whose label is not greater than the new one, ignoring case, and inserts
// after it, or first if there is none. With children "A" and "C", a new "b" goes between them, and
// a new "a" goes after "A". The tree takes the node data along with the item.
wxTreeItemId CLeftView::InsertTransponderNode(const wxTreeItemId& satelliteNode,
                                              const CTransponderData* transponder)
{
    const wxString label = wxString::FromUTF8(TransponderLabel(*transponder));
    // In its place by label, case-insensitive, behind its equals.
    wxTreeItemId previous;
    for (const wxTreeItemId& c : ChildrenOf(satelliteNode))
    {
        if (tree->GetItemText(c).CmpNoCase(label) > 0)
            break;
        previous = c;
    }
    auto* data = new CNodeData(0, transponder);
    return previous.IsOk() ? tree->InsertItem(satelliteNode, previous, label, -1, -1, data)
                           : tree->PrependItem(satelliteNode, label, -1, -1, data);
}

// The choice is taken before SelectContextNode changes it, so RememberStep stores the state from
// before the command. The satellite comes from a selected satellite node or from the parent of a
// selected transponder. The transponder is created inside one named document edit.
void CLeftView::OnNewTransponder(wxCommandEvent&)
{
    const CChoice before = Choice();
    SelectContextNode();
    CQuellorin9750Doc* doc = Document();
    const wxTreeItemId node = tree->GetSelection();
    const CSatelliteData* satellite = nullptr;
    if (KindOf(node) == NodeKind::satellite)
        satellite = static_cast<const CSatelliteData*>(RecordOf(node));
    else if (KindOf(node) == NodeKind::transponder)
        satellite = static_cast<const CSatelliteData*>(RecordOf(tree->GetItemParent(node)));
    const int satelliteIndex = doc->Db().satellites.IndexOf(satellite);
    // A negative index stops here with the message, before any edit is made.
    if (satelliteIndex < 0)
    {
        ShowMessage(kNoSatellite, wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR, tree);
        return;
    }
    // Vertical 1 MHz at 1 kS/s: a transponder the user then tunes in the pane.
    const CTransponderData* created = nullptr;
    doc->Edit(ResourceString(IDS_STEP_NEW_TRANSPONDER),
              [&created, satellite](CChannelDatabase& db)
              {
                  // created is captured by reference and read once Edit returns.
                  created = db.transponders.CreateTransponder(satellite->positionTenths(),
                                                              satellite->westFlag(), 1, true, 1);
              });
    if (!created)
    {
        ShowMessage(kNoFreeTransponder, wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR, tree);
        return;
    }
    wxTreeItemId satelliteNode;
    // satelliteNodes pairs each satellite node with its index. If a satellite has no node, its
    // transponder is still created in the database, only without a tree node, and the step is
    // still remembered.
    for (const auto& [n, index] : satelliteNodes)
    {
        if (index == satelliteIndex)
        {
            satelliteNode = n;
            break;
        }
    }
    if (satelliteNode.IsOk())
    {
        const wxTreeItemId added = InsertTransponderNode(satelliteNode, created);
        currentTransponderNode = added;
        if (Frame())
        {
            // The list and the satellite pane stay as they are.
            CCurrentRecords current = doc->Current();
            current.transponder = created;
            // Only the transponder of the current records changes here, and it does so before
            // SelectFromCode runs.
            doc->SetCurrent(current, this);
            SendShowPanes(tree, kActivateTransponderPane);
            SelectFromCode(added);
        }
    }
    RememberStep(before);
}

// The context node becomes the selection before the list adds the channel. Without a frame or a
// channel list, nothing more happens.
void CLeftView::OnNewService(wxCommandEvent&)
{
    SelectContextNode();
    if (IChannelList* list = Frame() ? Frame()->ChannelList() : nullptr)
        list->NewService();
}

// The channels are removed in one edit, and ForgetEmptiedRecords then drops a current service that
// went with them. The list is refilled even when the target is not a transponder, but a step is
// remembered only when Edit reports a change.
void CLeftView::OnDeleteServicesOfTransponder(wxCommandEvent&)
{
    const wxTreeItemId node = TargetNode();
    const auto* transponder = static_cast<const CTransponderData*>(RecordOf(node));
    const CChoice before = Choice();
    bool changed = false;
    if (KindOf(node) == NodeKind::transponder && transponder)
    {
        changed = Document()->Edit(ResourceString(IDS_STEP_DELETE_TRANSPONDER_CHANNELS),
                                   [transponder](CChannelDatabase& db)
                                   { db.DeleteServicesOfTransponder(transponder); });
        ForgetEmptiedRecords();
    }
    RefillList();
    if (changed)
        RememberStep(before);
}

// The neighbours, the parent and whether the node was selected are read before Delete, because the
// item is gone after it. selectingFromCode is true only while the tree removes the item.
void CLeftView::OnDeleteTransponder(wxCommandEvent&)
{
    const wxTreeItemId node = TargetNode();
    const auto* transponder = static_cast<const CTransponderData*>(RecordOf(node));
    if (KindOf(node) != NodeKind::transponder || !transponder)
    {
        RefillList();
        return;
    }
    CQuellorin9750Doc* doc = Document();
    const CChoice before = Choice();
    const bool changed =
        doc->Edit(ResourceString(IDS_STEP_DELETE_TRANSPONDER), [transponder](CChannelDatabase& db)
                  { db.DeleteTransponder(db.transponders.Writable(transponder)); });
    const wxTreeItemId next = tree->GetNextSibling(node);
    const wxTreeItemId previous = tree->GetPrevSibling(node);
    const wxTreeItemId parent = tree->GetItemParent(node);
    const bool wasSelected = tree->GetSelection() == node;
    selectingFromCode = true;
    tree->Delete(node);
    selectingFromCode = false;
    if (currentTransponderNode == node)
        currentTransponderNode = wxTreeItemId();
    // The deleted transponder is cleared from the current records before ForgetEmptiedRecords
    // checks the rest.
    CCurrentRecords current = doc->Current();
    current.transponder = nullptr;
    doc->SetCurrent(current, this);
    ForgetEmptiedRecords();
    if (Frame())
    {
        // The next transponder, else the one before, else the satellite;
        // the panes follow as if the user had chosen it.
        const wxTreeItemId chosen = next.IsOk() ? next : previous.IsOk() ? previous : parent;
        SelectFromCode(chosen);
        FollowNode(chosen);
    }
    else if (wasSelected)
    {
        // Without a frame the panes are not followed, and the parent is selected only if the
        // deleted node held the selection.
        SelectFromCode(parent);
    }
    RefillList();
    if (changed)
        RememberStep(before);
}

// Whether a child is selected is read before DeleteChildren, since no child is left to ask about
// afterwards. If one was selected, the satellite itself becomes the selection.
void CLeftView::OnDeleteTranspondersOfSatellite(wxCommandEvent&)
{
    const wxTreeItemId node = TargetNode();
    const auto* satellite = static_cast<const CSatelliteData*>(RecordOf(node));
    const CChoice before = Choice();
    bool changed = false;
    if (KindOf(node) == NodeKind::satellite && satellite)
    {
        changed = Document()->Edit(ResourceString(IDS_STEP_DELETE_SATELLITE_TRANSPONDERS),
                                   [satellite](CChannelDatabase& db)
                                   { db.DeleteTranspondersOfSatellite(satellite); });
        // A chosen transponder leaves its satellite chosen, not the tree
        // without a choice.
        const wxTreeItemId selection = tree->GetSelection();
        const bool childSelected = selection.IsOk() && tree->GetItemParent(selection) == node;
        selectingFromCode = true;
        tree->DeleteChildren(node);
        selectingFromCode = false;
        if (childSelected)
            SelectFromCode(node);
        if (currentTransponderNode.IsOk() && tree->GetItemParent(currentTransponderNode) == node)
            currentTransponderNode = wxTreeItemId();
        // The panes keep their records unless they were emptied.
        ForgetEmptiedRecords();
    }
    RefillList();
    if (changed)
        RememberStep(before);
}

// Relabels every node under satellitesRoot that shows this transponder. A node under a satellite
// at the transponder's position stays, and the others are deleted after the walk, not during it.
// Each satellite node at that position that lacks such a node then gets one. A transponder moved
// from satellite A to B loses its node under A and gains one under B, and B's node is selected if
// A's was.
void CLeftView::TransponderChanged(const CTransponderData* transponder)
{
    if (!tree || !transponder)
        return;
    // Its nodes get the new label. A node under a satellite whose position
    // it no longer has goes: the pane moved it to another satellite.
    std::vector<wxTreeItemId> owners;
    std::vector<wxTreeItemId> stale;
    ForEachNode(satellitesRoot,
                [&](const wxTreeItemId& node)
                {
                    if (KindOf(node) != NodeKind::transponder || RecordOf(node) != transponder)
                        return;
                    tree->SetItemText(node, wxString::FromUTF8(TransponderLabel(*transponder)));
                    const wxTreeItemId parent = tree->GetItemParent(node);
                    const auto* owner = static_cast<const CSatelliteData*>(RecordOf(parent));
                    if (owner && SamePosition(transponder->satPosition(), owner->position()))
                    {
                        owners.push_back(parent);
                        currentTreeNode = parent;
                    }
                    else
                    {
                        stale.push_back(node);
                    }
                });
    wxTreeItemId chosenParent;
    for (const wxTreeItemId& node : stale)
    {
        if (tree->GetSelection() == node)
            chosenParent = tree->GetItemParent(node);
        if (currentTransponderNode == node)
            currentTransponderNode = wxTreeItemId();
        selectingFromCode = true;
        tree->Delete(node);
        selectingFromCode = false;
    }
    wxTreeItemId moved;
    for (const auto& [satelliteNode, index] : satelliteNodes)
    {
        const auto* satellite = static_cast<const CSatelliteData*>(RecordOf(satelliteNode));
        if (!satellite || !SamePosition(transponder->satPosition(), satellite->position()) ||
            std::find(owners.begin(), owners.end(), satelliteNode) != owners.end())
            continue;
        const wxTreeItemId added = InsertTransponderNode(satelliteNode, transponder);
        currentTreeNode = satelliteNode;
        if (!moved.IsOk())
            moved = added;
    }
    // If no satellite at the new position got a node, the selection falls back to the old parent.
    if (chosenParent.IsOk())
        SelectFromCode(moved.IsOk() ? moved : chosenParent);

    // currentTreeNode was set above to each satellite node that kept or got the transponder, and
    // the last one wins. Its children go back into frequency order, since InsertTransponderNode
    // places nodes by label.
    if (currentTreeNode.IsOk())
        SortChildren(
            currentTreeNode,
            [](const void* record)
            { return FrequencySortKey(*static_cast<const CTransponderData*>(record)); },
            FrequencyAfter);
    if (IChannelList* list = Frame() ? Frame()->ChannelList() : nullptr)
    {
        // The rows read their transponder's fields anew as they are drawn.
        list->ListWindow()->Refresh();
        SendShowPanes(tree);
    }
}

// Rebuilds the children only when the transponders shown differ from those the database has at the
// satellite's position. Both lists are sorted by pointer value, so a set that is merely out of
// order is left alone. The node must carry a satellite record, which is read without a check.
void CLeftView::RefreshTransponderNodes(const wxTreeItemId& satelliteNode)
{
    const auto* satellite = static_cast<const CSatelliteData*>(RecordOf(satelliteNode));
    std::vector<const CTransponderData*> atPosition;
    for (const CTransponderData* t : Document()->Db().transponders)
    {
        if (SamePosition(t->satPosition(), satellite->position()))
            atPosition.push_back(t);
    }
    std::vector<const CTransponderData*> sortedShown;
    for (const wxTreeItemId& c : ChildrenOf(satelliteNode))
        sortedShown.push_back(static_cast<const CTransponderData*>(RecordOf(c)));
    std::sort(sortedShown.begin(), sortedShown.end());
    std::vector<const CTransponderData*> sortedAtPosition = atPosition;
    std::sort(sortedAtPosition.begin(), sortedAtPosition.end());
    if (sortedShown == sortedAtPosition)
        return;

    // The record of a chosen child is kept before the children go. Afterwards the rebuilt node
    // with that record is selected, or the satellite if the record is no longer at this position.
    const wxTreeItemId selection = tree->GetSelection();
    const bool childChosen = selection.IsOk() && tree->GetItemParent(selection) == satelliteNode;
    const void* chosen = childChosen ? RecordOf(selection) : nullptr;
    if (currentTransponderNode.IsOk() &&
        tree->GetItemParent(currentTransponderNode) == satelliteNode)
        currentTransponderNode = wxTreeItemId();
    selectingFromCode = true;
    tree->DeleteChildren(satelliteNode);
    selectingFromCode = false;
    AppendTransponderNodes(satelliteNode, atPosition);
    if (!childChosen)
        return;
    wxTreeItemId reselect = satelliteNode;
    for (const wxTreeItemId& c : ChildrenOf(satelliteNode))
    {
        if (RecordOf(c) == chosen)
            reselect = c;
    }
    SelectFromCode(reselect);
}

// Relabels the node in the tree's own font, then refreshes its transponder nodes, the list rows
// and the panes. Resorting comes last, after the node has its new label and children.
void CLeftView::SatelliteChanged(const CSatelliteData* satellite)
{
    if (!tree || !satellite)
        return;
    // The changed satellite's own node, which need not be the one last
    // chosen: the pane may show the satellite of a chosen transponder.
    const wxTreeItemId node = SatelliteNodeOf(satellite);
    if (node.IsOk())
    {
        currentSatelliteNode = node;
        tree->SetItemText(node, wxString::FromUTF8(SatelliteTreeLabel(*satellite, tree)));
        // Moved in the pane: the transponders at its new position.
        RefreshTransponderNodes(node);
    }
    if (IChannelList* list = Frame() ? Frame()->ChannelList() : nullptr)
        list->ListWindow()->Refresh();
    SendShowPanes(tree);
    ResortSatellites();
}
