// What the window tests do with the channel list and the tree as a user
// would: choose a node, select rows, press a key, drag rows.
#pragma once

#include <wx/treebase.h>

#include <string>
#include <vector>

class CQuellorin9750View;
class CLeftView;
class CServiceData;

// The active document window's views.
CQuellorin9750View* ActiveList();
CLeftView* ActiveTree();

// Chooses a tree node as the user does (the tree's selection events follow).
void ChooseNode(const wxTreeItemId& node);
// The first child of `parent` whose label contains `text`.
wxTreeItemId ChildNode(const wxTreeItemId& parent, const wxString& text);
// The favourite list node "FAV n" (1..4).
wxTreeItemId FavouriteNode(int list);

// Selects exactly these rows, the first one focused.
void SelectRows(const std::vector<int>& rows);
std::vector<std::string> RowNames();
std::vector<int> RowNumbers();
// A key pressed in the list, as the keyboard sends it.
void PressListKey(int keyCode);

// Drags the selected rows with the mouse to a point of the screen and
// releases them there; the points of a row and of a tree node.
void DragSelectedTo(const wxPoint& screen);
wxPoint RowOnScreen(int row);
wxPoint NodeOnScreen(const wxTreeItemId& node);
