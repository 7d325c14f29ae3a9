// A new document with its tree showing every satellite, and the ways a
// user reaches the tree: choosing a node, right-clicking one and picking
// from its context menu.
#pragma once

#include "DocumentFixture.h"

#include "channellist/Quellorin9750View.h"
#include "database/RecordText.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/WindowIds.h"
#include "tree/LeftView.h"

#include <wx/menu.h>

#include <string>
#include <vector>

class TreeFixture : public DocumentFixture
{
  protected:
    void BeforeDocument() override
    {
        // Every satellite, not only those carrying channels.
        App().settings.satelliteOnlyActive = 0;
    }
    void SetUp() override
    {
        DocumentFixture::SetUp();
        if (HasFatalFailure())
            return;
        treeView = child->TreeView();
        tree = treeView->Tree();
        list = child->ListView();
        CLeftView::SetMenuChooser(
            [this](wxWindow&, wxMenu& menu, int menuId, const wxPoint&)
            {
                shownMenus.push_back(menuId);
                shownStates.clear();
                for (const wxMenuItem* item : menu.GetMenuItems())
                {
                    if (!item->IsSeparator())
                        shownStates.push_back({CommandIdOf(item->GetId()), item->IsEnabled(),
                                               item->IsCheckable() && item->IsChecked()});
                }
                return pick == wxID_NONE ? wxID_NONE : WindowIdOf(pick);
            });
    }
    void TearDown() override
    {
        CLeftView::SetMenuChooser(nullptr);
        AppFixture::TearDown();
    }

    // The first node below `parent` whose label contains `text`.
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
    std::vector<wxTreeItemId> Children(const wxTreeItemId& parent)
    {
        std::vector<wxTreeItemId> nodes;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk();
             c = tree->GetNextChild(parent, cookie))
            nodes.push_back(c);
        return nodes;
    }
    std::vector<wxString> Labels(const wxTreeItemId& parent)
    {
        std::vector<wxString> labels;
        for (const wxTreeItemId& node : Children(parent))
            labels.push_back(tree->GetItemText(node));
        return labels;
    }
    std::vector<std::string> SatelliteNames()
    {
        std::vector<std::string> names;
        for (const wxTreeItemId& node : Children(Satellites()))
            names.push_back(SatelliteName(*RecordOf<CSatelliteData>(node)));
        return names;
    }
    wxTreeItemId Satellites() { return treeView->SatellitesRoot(); }
    wxTreeItemId Astra() { return Node(Satellites(), " Astra 1"); }
    // The transponder of the ZDF channels (11362 MHz horizontal at 19.2 E).
    wxTreeItemId ZdfTransponder() { return Node(Astra(), "11362 H"); }
    wxTreeItemId Favourites(int list)
    {
        return Children(treeView->FavouritesRoot())[static_cast<size_t>(list)];
    }
    template <class Record> const Record* RecordOf(const wxTreeItemId& node)
    {
        return static_cast<const Record*>(treeView->RecordOf(node));
    }

    // Chooses a node as the user does: the tree's selection event follows.
    void Choose(const wxTreeItemId& node)
    {
        ASSERT_TRUE(node.IsOk());
        tree->SelectItem(node);
        Flush();
    }
    // A point on a node's label, in tree client coordinates.
    wxPoint PointOn(const wxTreeItemId& node)
    {
        tree->EnsureVisible(node);
        Flush();
        wxRect rect;
        EXPECT_TRUE(tree->GetBoundingRect(node, rect, true));
        return rect.GetPosition() + wxPoint(3, rect.height / 2);
    }
    // Presses the right mouse button at a point, picking `command` from
    // the context menu that opens (wxID_NONE: closing it unused).
    void RightClickAt(const wxPoint& client, int command = wxID_NONE)
    {
        pick = command;
        wxMouseEvent press(wxEVT_RIGHT_DOWN);
        press.SetPosition(client);
        press.SetEventObject(tree);
        tree->ProcessWindowEvent(press);
        Flush();
        pick = wxID_NONE;
    }
    void RightClick(const wxTreeItemId& node, int command = wxID_NONE)
    {
        RightClickAt(PointOn(node), command);
    }
    // The transponders in the table at a satellite's position identity.
    int TranspondersAt(const CSatelliteData& satellite)
    {
        int count = 0;
        for (const CTransponderData* t : doc->Db().transponders)
            count +=
                SamePosition(t->satPosition(), satellite.positionTenths(), satellite.westFlag())
                    ? 1
                    : 0;
        return count;
    }
    std::vector<std::string> ListNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < list->RowCount(); ++row)
            names.push_back(ServiceName(*list->RowService(row)));
        return names;
    }
    CLeftView* treeView = nullptr;
    wxTreeCtrl* tree = nullptr;
    CQuellorin9750View* list = nullptr;
    // The context menus opened, by resource id, and the entries of the last.
    std::vector<int> shownMenus;
    struct EntryState
    {
        int command;
        bool enabled;
        bool checked;
        bool operator==(const EntryState& o) const
        {
            return command == o.command && enabled == o.enabled && checked == o.checked;
        }
    };
    std::vector<EntryState> shownStates;
    int pick = wxID_NONE;
};
