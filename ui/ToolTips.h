// Tooltips of the ribbon and the panes' toolbars, as the options choose them:
// with descriptions, without descriptions, or none.
#pragma once

#include <wx/string.h>

#include <functional>

class wxRibbonBar;
class wxToolBar;
class wxWindow;

// Entries of the options' tooltip list.
enum ToolTipChoice : int
{
    kToolTipsWithDescriptions = 0,
    kToolTipsWithoutDescriptions = 1,
    kNoToolTips = 2,
};

// Where the tooltips read the two settings ("ShowToolTips",
// "ShowToolTipDescr"); the application sets it at start-up.
using ToolTipSettingsSource = std::function<void(int& showToolTips, int& showToolTipDescr)>;
void SetToolTipSettingsSource(ToolTipSettingsSource source);

// The list entry for the two settings, and back.
int ToolTipIndex(int showToolTips, int showToolTipDescr);
void ToolTipSettings(int index, int& showToolTips, int& showToolTipDescr);

// What a tooltip shows of a title and its description under the two settings;
// empty means no tooltip.
wxString ToolTipText(const wxString& title, const wxString& description, int showToolTips,
                     int showToolTipDescr);
// The tooltip of a command under the application's settings. A command's
// prompt in the language library reads "description\ntitle".
// `title`, when not empty, replaces the prompt's title (undo and redo name
// their step there).
wxString CommandToolTip(int commandId, const wxString& title = wxString());

// The title a command's tooltip shows at the moment, when it is not the
// prompt's; empty for the prompt's.
using ToolTipTitle = std::function<wxString(int commandId)>;

// The ribbon's buttons show CommandToolTip of their command, as the settings
// stand whenever the pointer moves onto one.
void InstallRibbonToolTips(wxRibbonBar& ribbon, ToolTipTitle title = ToolTipTitle());
// A pane toolbar's tools show their label as the title and their long help as
// the description; call after the toolbar is built and when the settings change.
void ApplyToolBarToolTips(wxToolBar& toolbar);
// ApplyToolBarToolTips for every toolbar in the window and its children.
void ApplyToolTips(wxWindow& root);
