// Loading a language library: the string table, the command ids behind menu entries and
// ribbon buttons, and the pictures of the ribbon buttons.
#include "languages/LanguageLibrary.h"

#include "languages/WindowIds.h"

#include <wx/artprov.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xh_ribbon.h>
#include <wx/xrc/xmlres.h>

namespace
{
const char* const kStringTableClass = "StringTable";
const char* const kStringTableName = "STRINGTABLE";

// Ribbon buttons ask for their pictures as stock art of the client "QuellorinRibbon"
// (stock_client="QuellorinRibbon" in the library), which no platform provider knows; this
// provider hands out the stock pictures at the size of a large ribbon button instead.
const wxArtClient kRibbonArtClient = wxART_MAKE_CLIENT_ID(QuellorinRibbon);
constexpr int kRibbonButtonSize = 32;

class CRibbonArtProvider : public wxArtProvider
{
  protected:
    wxSize DoGetSizeHint(const wxArtClient& client) override
    {
        if (client == kRibbonArtClient)
            return wxSize(kRibbonButtonSize, kRibbonButtonSize);
        return wxArtProvider::DoGetSizeHint(client);
    }

    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override
    {
        if (client != kRibbonArtClient)
            return wxNullBitmap;
        const wxSize wanted =
            size.IsFullySpecified() ? size : wxSize(kRibbonButtonSize, kRibbonButtonSize);
        const wxBitmap picture = wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wanted);
        // A misspelt stock id in a translated library must not leave a button without a
        // picture (the ribbon cannot draw one).
        return picture.IsOk()
                   ? picture
                   : wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_TOOLBAR, wanted);
    }
};

// Installs the ribbon's art provider for as long as a ribbon is being built.
class CRibbonArtScope
{
  public:
    CRibbonArtScope() : m_provider(new CRibbonArtProvider) { wxArtProvider::Push(m_provider); }
    ~CRibbonArtScope() { wxArtProvider::Delete(m_provider); }
    CRibbonArtScope(const CRibbonArtScope&) = delete;
    CRibbonArtScope& operator=(const CRibbonArtScope&) = delete;

  private:
    CRibbonArtProvider* m_provider;
};

bool ParseId(const wxString& text, long& id)
{
    return !text.empty() && wxIsdigit(text[0]) && text.ToLong(&id);
}

// Translators write a line break as \n, a tab as \t and a backslash as \\; any other
// backslash stays as written.
wxString Unescape(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (auto it = text.begin(); it != text.end(); ++it)
    {
        if (*it != '\\' || it + 1 == text.end())
        {
            result += *it;
            continue;
        }
        const wxUniChar next = *(it + 1);
        if (next == 'n')
            result += '\n';
        else if (next == 't')
            result += '\t';
        else if (next == '\\')
            result += '\\';
        else
        {
            result += *it;
            continue;
        }
        ++it;
    }
    return result;
}

const wxXmlNode* FindStringTable(const wxXmlNode& root)
{
    for (const wxXmlNode* node = root.GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == "object" &&
            node->GetAttribute("class") == kStringTableClass &&
            node->GetAttribute("name") == kStringTableName)
            return node;
    }
    return nullptr;
}

std::map<int, wxString> ReadStringTable(const wxXmlNode& table)
{
    std::map<int, wxString> strings;
    for (const wxXmlNode* node = table.GetChildren(); node; node = node->GetNext())
    {
        long id = 0;
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == "string" &&
            ParseId(node->GetAttribute("id"), id))
            strings[static_cast<int>(id)] = Unescape(node->GetNodeContent());
    }
    return strings;
}

// Menu entries and ribbon buttons are named by their command id; wxWidgets takes a
// numeric name as the object's id, so each such name becomes the command's window id.
void AssignWindowIds(wxXmlNode& node)
{
    for (wxXmlNode* child = node.GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "object")
        {
            for (wxXmlAttribute* attribute = child->GetAttributes(); attribute;
                 attribute = attribute->GetNext())
            {
                long name = 0;
                if (attribute->GetName() != "name" || !ParseId(attribute->GetValue(), name))
                    continue;
                const int commandId = static_cast<int>(name);
                if (WindowIdOf(commandId) != commandId)
                    attribute->SetValue(wxString::Format("%d", WindowIdOf(commandId)));
            }
        }
        AssignWindowIds(*child);
    }
}

const wxXmlNode* FirstElement(const wxXmlNode& node, const wxString& name)
{
    for (const wxXmlNode* child = node.GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == name)
            return child;
        if (const wxXmlNode* found = FirstElement(*child, name))
            return found;
    }
    return nullptr;
}

// A ribbon panel without room collapses to one button that shows the panel's
// icon; a panel the library gives no icon takes its first button's picture.
void GivePanelsIcons(wxXmlNode& node)
{
    for (wxXmlNode* child = node.GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "object" && child->GetAttribute("class") == "panel")
        {
            bool hasIcon = false;
            for (const wxXmlNode* p = child->GetChildren(); p; p = p->GetNext())
                hasIcon = hasIcon || (p->GetType() == wxXML_ELEMENT_NODE && p->GetName() == "icon");
            const wxXmlNode* picture = hasIcon ? nullptr : FirstElement(*child, "bitmap");
            if (picture)
            {
                auto* icon = new wxXmlNode(*picture);
                icon->SetName("icon");
                child->AddChild(icon);
            }
        }
        GivePanelsIcons(*child);
    }
}

wxString ResourceName(int id)
{
    return wxString::Format("%d", id);
}
} // namespace

CLanguageLibrary::CLanguageLibrary() = default;
CLanguageLibrary::~CLanguageLibrary() = default;

wxString CLanguageLibrary::PathFor(const wxString& exePath, const wxString& abbreviation)
{
    wxFileName name(exePath);
    name.ClearExt();
    name.SetName(name.GetName() + abbreviation);
    name.SetExt("xrc");
    return name.GetFullPath();
}

bool CLanguageLibrary::Load(const wxString& path)
{
    m_resource.reset();
    m_strings.clear();
    m_path = path;

    if (!wxFileName::FileExists(path))
        return false;

    auto document = std::make_unique<wxXmlDocument>();
    {
        // The caller reports an unusable library with a message of its own.
        wxLogNull quiet;
        if (!document->Load(path))
            return false;
    }
    wxXmlNode* root = document->GetRoot();
    if (!root || root->GetName() != "resource")
        return false;
    const wxXmlNode* table = FindStringTable(*root);
    if (!table)
        return false;

    std::map<int, wxString> strings = ReadStringTable(*table);
    // Further string tables (the commands' prompts, by command id) add to the same texts.
    for (const wxXmlNode* node = root->GetChildren(); node; node = node->GetNext())
    {
        if (node != table && node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == "object" &&
            node->GetAttribute("class") == kStringTableClass)
        {
            const std::map<int, wxString> more = ReadStringTable(*node);
            strings.insert(more.begin(), more.end());
        }
    }
    AssignWindowIds(*root);
    GivePanelsIcons(*root);

    auto resource = std::make_unique<wxXmlResource>(0); // texts are final: no re-translation
    resource->InitAllHandlers();
    resource->AddHandler(new wxRibbonXmlHandler);
    // The pictures it names lie beside it, found from its name as a URL: a
    // Windows path read as one would start with a protocol "C:".
    const wxString url = wxFileSystem::FileNameToURL(wxFileName(path));
    if (!resource->LoadDocument(document.release(), url))
        return false;

    m_resource = std::move(resource);
    m_strings = std::move(strings);
    return true;
}

wxString CLanguageLibrary::String(int id) const
{
    const auto found = m_strings.find(id);
    return found != m_strings.end() ? found->second : wxString();
}

std::string CLanguageLibrary::Text(int id) const
{
    return String(id).utf8_string();
}

std::vector<int> CLanguageLibrary::StringIds() const
{
    std::vector<int> ids;
    ids.reserve(m_strings.size());
    for (const auto& entry : m_strings)
        ids.push_back(entry.first);
    return ids;
}

wxMenu* CLanguageLibrary::LoadPopupMenu(int id)
{
    return m_resource ? m_resource->LoadMenu(ResourceName(id)) : nullptr;
}

bool CLanguageLibrary::LoadDialog(wxDialog* dialog, wxWindow* parent, int id)
{
    return m_resource && m_resource->LoadDialog(dialog, parent, ResourceName(id));
}

bool CLanguageLibrary::AttachPlaceholder(int placeholder, wxWindow* control, wxWindow* parent)
{
    return m_resource && m_resource->AttachUnknownControl(ResourceName(placeholder), control, parent);
}

wxRibbonBar* CLanguageLibrary::LoadRibbon(wxWindow* parent, int id)
{
    if (!m_resource)
        return nullptr;
    CRibbonArtScope art;
    wxObject* ribbon = m_resource->LoadObject(parent, ResourceName(id), "wxRibbonBar");
    return wxDynamicCast(ribbon, wxRibbonBar);
}
