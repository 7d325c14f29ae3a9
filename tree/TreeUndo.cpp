// Undo and redo as the tree sees them: the same nodes open and chosen
// after the tables were put back, or what was chosen before or after one of
// the tree's own steps; the list kept showing the chosen transponder.
#include "tree/LeftView.h"

#include "document/ChannelList.h"
#include "document/DocumentWindow.h"
#include "document/EditCommand.h"
#include "document/Quellorin9750Doc.h"

#include <wx/cmdproc.h>

#include <algorithm>

CLeftView::CChoice CLeftView::Choice() const
{
    const wxTreeItemId selection = tree->GetSelection();
    CChoice choice;
    choice.record = RecordOf(selection);
    choice.marker = KindOf(selection) == NodeKind::root ? MarkerOf(selection) : 0;
    if (KindOf(selection) == NodeKind::transponder)
        choice.parentRecord = RecordOf(tree->GetItemParent(selection));
    return choice;
}

wxTreeItemId CLeftView::NodeOf(const CChoice& choice) const
{
    wxTreeItemId node;
    wxTreeItemId parent;
    ForEachNode(tree->GetRootItem(),
                [&](const wxTreeItemId& n)
                {
                    const void* record = RecordOf(n);
                    if (record && record == choice.record && !node.IsOk())
                        node = n;
                    if (record && record == choice.parentRecord && !parent.IsOk())
                        parent = n;
                });
    // A transponder that went away leaves its satellite chosen.
    if (!node.IsOk())
        node = parent;
    if (!node.IsOk() && choice.marker)
        node = choice.marker == kSatellitesRoot  ? satellitesRoot
               : choice.marker == kProvidersRoot ? providersRoot
                                                 : favouritesRoot;
    return node;
}

void CLeftView::ChooseAgain(const CChoice& choice)
{
    const wxTreeItemId node = NodeOf(choice);
    if (node.IsOk() && node != tree->GetSelection())
        SelectFromCode(node);
    ForgetEmptiedRecords();
    // The list finds a transponder's services by its slot, and undo or redo
    // may have moved the chosen transponder to another one: the list shows
    // the chosen transponder again, with the same channels selected.
    IDocumentWindow* frame = Frame();
    IChannelList* list = frame ? frame->ChannelList() : nullptr;
    const auto* transponder =
        KindOf(tree->GetSelection()) == NodeKind::transponder
            ? static_cast<const CTransponderData*>(RecordOf(tree->GetSelection()))
            : nullptr;
    if (list && transponder && list->Content() == ListContent::Transponder &&
        list->Rows().Filter().index != Document()->Db().transponders.IndexOf(transponder))
    {
        const std::vector<const CServiceData*> selected = list->SelectedServices();
        RefillList();
        list->SelectServices(selected);
    }
}

void CLeftView::RebuildInPlace(const CChoice* wanted)
{
    // The records stay the same objects across undo and redo, so the
    // nodes that carried them can be found again.
    std::vector<const void*> expanded;
    for (const auto& [node, index] : satelliteNodes)
    {
        if (tree->IsExpanded(node))
            expanded.push_back(RecordOf(node));
    }
    const bool satellitesOpen = satellitesRoot.IsOk() && tree->IsExpanded(satellitesRoot);
    const bool providersOpen = providersRoot.IsOk() && tree->IsExpanded(providersRoot);
    const bool favouritesOpen = favouritesRoot.IsOk() && tree->IsExpanded(favouritesRoot);
    const CChoice choice = wanted ? *wanted : Choice();
    const void* firstVisibleRecord = RecordOf(tree->GetFirstVisibleItem());

    // The focus stays where it is: undo is no reason to leave the list.
    tree->Freeze();
    BuildNodes();
    for (const auto& [node, index] : satelliteNodes)
    {
        if (std::find(expanded.begin(), expanded.end(), RecordOf(node)) != expanded.end())
            tree->Expand(node);
    }
    satellitesOpen ? tree->Expand(satellitesRoot) : tree->Collapse(satellitesRoot);
    providersOpen ? tree->Expand(providersRoot) : tree->Collapse(providersRoot);
    favouritesOpen ? tree->Expand(favouritesRoot) : tree->Collapse(favouritesRoot);
    ChooseAgain(choice);
    tree->Thaw();
    wxTreeItemId scrollTo;
    ForEachNode(tree->GetRootItem(),
                [&](const wxTreeItemId& node)
                {
                    if (firstVisibleRecord && RecordOf(node) == firstVisibleRecord &&
                        !scrollTo.IsOk())
                        scrollTo = node;
                });
    if (scrollTo.IsOk())
        tree->ScrollTo(scrollTo);
}

void CLeftView::RememberStep(const CChoice& before)
{
    const wxCommandProcessor* history = Document()->GetCommandProcessor();
    const wxList& steps = history->GetCommands();
    // Steps the history let go of are forgotten.
    stepChoices.erase(std::remove_if(stepChoices.begin(), stepChoices.end(),
                                     [&steps](const CStepChoices& c)
                                     {
                                         for (const wxObject* step : steps)
                                         {
                                             if (CEditCommand::SerialOf(
                                                     static_cast<const wxCommand*>(step)) == c.step)
                                                 return false;
                                         }
                                         return true;
                                     }),
                      stepChoices.end());
    knownStep = CEditCommand::SerialOf(history->GetCurrentCommand());
    if (knownStep)
        stepChoices.push_back({knownStep, before, Choice()});
}

bool CLeftView::StepChoice(CChoice& choice)
{
    const wxCommandProcessor* history = Document()->GetCommandProcessor();
    const wxList& steps = history->GetCommands();
    // -1 before the first step, -2 for a step the history does not hold.
    auto position = [&steps](uint64_t serial)
    {
        if (!serial)
            return -1;
        int at = 0;
        for (wxList::compatibility_iterator node = steps.GetFirst(); node;
             node = node->GetNext(), ++at)
        {
            if (CEditCommand::SerialOf(static_cast<const wxCommand*>(node->GetData())) == serial)
                return at;
        }
        return -2;
    };
    const uint64_t now = CEditCommand::SerialOf(history->GetCurrentCommand());
    const int nowAt = position(now);
    const int knownAt = position(knownStep);
    knownStep = now;
    if (nowAt == -2 || knownAt == -2 || nowAt == knownAt)
        return false;
    // One step back takes back the step after the current one; one step
    // on does the current one again.
    const bool undone = nowAt < knownAt;
    const uint64_t step = undone ? CEditCommand::SerialOf(static_cast<const wxCommand*>(
                                       steps.Item(static_cast<size_t>(nowAt + 1))->GetData()))
                                 : now;
    for (const CStepChoices& c : stepChoices)
    {
        if (c.step == step)
        {
            choice = undone ? c.before : c.after;
            return true;
        }
    }
    return false;
}
