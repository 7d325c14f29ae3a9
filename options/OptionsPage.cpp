// What the four pages of the options sheet share.
#include "options/OptionsPage.h"

#include "languages/LanguageLibrary.h"
#include "languages/Resources.h"
#include "options/PageHeader.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

namespace
{
// The links of the templates lead to the program's own documentation.
void PointLinksAtDocumentation(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren())
    {
        if (auto* link = dynamic_cast<wxHyperlinkCtrl*>(child))
            link->SetURL(DocumentationUrl());
        else
            PointLinksAtDocumentation(*child);
    }
}
// A box is at least as wide as its caption, whatever the language: GTK
// cuts a caption wider than its frame at both ends.
void WidenBoxesToTheirCaptions(wxSizer& sizer)
{
    if (auto* boxed = dynamic_cast<wxStaticBoxSizer*>(&sizer))
    {
        wxStaticBox* box = boxed->GetStaticBox();
        // Room for the frame's corners on both sides of the caption.
        const int needed = box->GetTextExtent(box->GetLabelText()).x + 4 * box->GetCharWidth();
        const wxSize min = boxed->GetMinSize();
        if (min.x < needed)
            boxed->SetMinSize(needed, min.y);
    }
    for (wxSizerItem* item : sizer.GetChildren())
    {
        if (wxSizer* inner = item->GetSizer())
            WidenBoxesToTheirCaptions(*inner);
    }
}

void WidenBoxesToTheirCaptions(wxWindow& window)
{
    if (wxSizer* sizer = window.GetSizer())
        WidenBoxesToTheirCaptions(*sizer);
    for (wxWindow* child : window.GetChildren())
        WidenBoxesToTheirCaptions(*child);
}
} // namespace

COptionsPage::COptionsPage(wxWindow* book, int templateId, int headerTextId, const wxBitmap& icon)
    : wxPanel(book, wxID_ANY)
{
    const wxString name = wxString::Format("%d", templateId);
    CLanguageLibrary* library = LanguageLibrary();
    wxXmlResource* resource = library ? library->Resource() : nullptr;
    header = new COptionsPageHeader(this, ResourceString(headerTextId), icon);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(header, 0, wxEXPAND);
    if (resource)
    {
        wxLogNull quiet; // a library without the template shows an empty page
        content = resource->LoadPanel(this, name);
        if (const wxXmlNode* node = resource->GetResourceNode(name))
        {
            for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            {
                if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "title")
                    title = child->GetNodeContent();
            }
        }
    }
    if (content)
    {
        sizer->Add(content, 1, wxEXPAND | wxALL, 10);
        PointLinksAtDocumentation(*content);
        WidenBoxesToTheirCaptions(*content);
    }
    SetSizer(sizer);
}

void COptionsPage::Embolden(int id, int weight, double scale)
{
    if (auto* text = Find<wxStaticText>(id))
    {
        wxFont font = text->GetFont();
        font.SetNumericWeight(weight);
        font.SetFractionalPointSize(font.GetFractionalPointSize() * scale);
        text->SetFont(font);
        text->InvalidateBestSize();
        // The size the text was made with would cut it in the larger font,
        // and the toolkit tells the new one only once the text is shown.
        const wxSize needed = text->GetTextExtent(text->GetLabelText());
        text->SetMinSize(wxSize(std::max(needed.x, text->GetBestSize().x),
                                std::max(needed.y, text->GetBestSize().y)));
    }
}

wxString DocumentationUrl()
{
    // Installed: beside the program (Windows), or in <prefix>/share/doc/quellorin9750
    // with the program in <prefix>/bin or <prefix>/lib/quellorin9750.
    const wxString dir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const wxString doc = "share/doc/quellorin9750";
    for (const wxString& folder : {dir, dir + "/../" + doc, dir + "/../../" + doc})
    {
        wxFileName readme(folder, "README.md");
        readme.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        if (readme.FileExists())
            return wxFileName::FileNameToURL(readme);
    }
    const wxFileName source(QUELLORIN_SOURCE_DIR "/README.md");
    return wxFileName::FileNameToURL(source);
}
