// The language library of the running language: one XRC file beside the program holding
// the string table, the popup menus, the ribbon and the dialog templates.
#pragma once

#include "database/StringLookup.h"
#include "languages/ResourceIds.h"

#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class wxDialog;
class wxMenu;
class wxRibbonBar;
class wxWindow;
class wxXmlResource;

class CLanguageLibrary : public IStringLookup
{
  public:
    CLanguageLibrary();
    ~CLanguageLibrary() override;
    CLanguageLibrary(const CLanguageLibrary&) = delete;
    CLanguageLibrary& operator=(const CLanguageLibrary&) = delete;

    // The library of a program file for a language: the program's path without its
    // extension, the abbreviation and ".xrc" (/opt/q/editor.bin + DEU -> /opt/q/editorDEU.xrc).
    static wxString PathFor(const wxString& exePath, const wxString& abbreviation);

    // Reads the library at `path`, replacing what was loaded before. False when the file
    // does not exist, is no XRC resource file or has no string table; nothing is kept then
    // but the path, which Path() gives for the caller's message.
    bool Load(const wxString& path);
    bool IsLoaded() const { return m_resource != nullptr; }
    const wxString& Path() const { return m_path; }

    // Text of a string id, with the library's \n, \t and \\ already turned into a line
    // break, a tab and a backslash; empty when the id has no text.
    wxString String(int id) const;
    std::string Text(int id) const override;
    std::vector<int> StringIds() const;

    // A popup menu by its resource id; the caller owns it. Its entries carry the window
    // ids of their commands (WindowIdOf). Null when the library has no such menu.
    wxMenu* LoadPopupMenu(int id);
    // The ribbon, created as a child of `parent` and realised; null when it is missing.
    wxRibbonBar* LoadRibbon(wxWindow* parent, int id = IDR_RIBBON);
    // Creates `dialog` from dialog template `id` as a child of `parent`; false when the
    // library has no such template. Its controls carry their control ids as window ids.
    bool LoadDialog(wxDialog* dialog, wxWindow* parent, int id);
    // Puts `control` in the place of the template's placeholder (class "unknown") named
    // `placeholder` in the dialog `parent`.
    bool AttachPlaceholder(int placeholder, wxWindow* control, wxWindow* parent);
    // The XRC resource itself; null before a successful Load.
    wxXmlResource* Resource() { return m_resource.get(); }

  private:
    std::unique_ptr<wxXmlResource> m_resource;
    std::map<int, wxString> m_strings;
    wxString m_path;
};
