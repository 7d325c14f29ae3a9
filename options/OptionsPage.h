// COptionsPage: what the four pages of the options sheet share. A page is its
// header band above the page template of the language library.
#pragma once

#include <wx/panel.h>

class COptionsPageHeader;

class COptionsPage : public wxPanel
{
  public:
    // `templateId` names the page template in the language library,
    // `headerTextId` the text of the page's header.
    COptionsPage(wxWindow* book, int templateId, int headerTextId, const wxBitmap& icon);

    // The sheet closed with OK or with Cancel.
    virtual void OnOK() {}
    virtual void OnCancel() {}

    // The page's name in the sheet's list: the title of its template.
    const wxString& Title() const { return title; }
    COptionsPageHeader* Header() const { return header; }
    // The page template's content; null when the library has no such template.
    wxWindow* Content() const { return content; }
    // A control of the template by its control id and kind, null when it has
    // none. (A control standing in a template's placeholder shares its id with
    // the placeholder.)
    template <class Control> Control* Find(int id) const
    {
        return content ? FindIn<Control>(*content, id) : nullptr;
    }

  protected:
    template <class Control> static Control* FindIn(wxWindow& window, int id)
    {
        for (wxWindow* child : window.GetChildren())
        {
            if (child->GetId() == id)
            {
                if (auto* control = dynamic_cast<Control*>(child))
                    return control;
            }
            if (auto* control = FindIn<Control>(*child, id))
                return control;
        }
        return nullptr;
    }

    // Gives a static text of the template the page's enlarged bold font.
    void Embolden(int id, int weight, double scale);

    wxWindow* content = nullptr;

  private:
    COptionsPageHeader* header = nullptr;
    wxString title;
};

// The file: address of the program's documentation (its README), where the
// installed program or the source tree keeps it.
wxString DocumentationUrl();
