// The list property of the property panes and its drop-down editor.
#include "panes/ComboBoxExProp.h"

#include <wx/odcombo.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>

namespace
{
// The toolkit's read-only choice editor with a drop-down tall enough to show
// a satellite's transponders without much scrolling.
class CComboBoxExEditor : public wxPGChoiceEditor
{
  public:
    // The name under which the editor is registered with the property grid.
    wxString GetName() const override { return "QuellorinComboBoxEx"; }

    wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& pos,
                                  const wxSize& size) const override
    {
        // The base class builds the read-only combo; only the popup's maximum height is changed.
        wxPGWindowList controls = wxPGChoiceEditor::CreateControls(grid, property, pos, size);
        if (auto* combo = wxDynamicCast(controls.GetPrimary(), wxComboCtrl))
            combo->SetPopupMaxHeight(CComboBoxExProp::kDropDownHeight);
        return controls;
    }
};

const wxPGEditor* ComboBoxExEditor()
{
    // The editor is registered on the first call only, as a function-local static; later calls
    // return the same editor.
    static wxPGEditor* editor = wxPropertyGrid::RegisterEditorClass(new CComboBoxExEditor);
    return editor;
}
} // namespace

// The property's name is the id in decimal, and the id is also stored as client data.
CComboBoxExProp::CComboBoxExProp(const wxString& label, const wxString& value, int id)
    : wxPGProperty(label, wxString::Format("%d", id)), itemId(id)
{
    // Gives the property a choices object of its own before any entry is added.
    m_choices.EnsureData();
    SetClientData(reinterpret_cast<void*>(static_cast<wxIntPtr>(id)));
    // The initial text is set directly, not through SetValue.
    m_value = value;
}

const wxPGEditor* CComboBoxExProp::DoGetEditorClass() const
{
    return ComboBoxExEditor();
}

void CComboBoxExProp::AddEntry(const wxString& text, int value)
{
    // Each choice's own value is its index; the caller's value goes into values, which stays in
    // step with texts by position.
    m_choices.Add(text, static_cast<int>(m_choices.GetCount()));
    texts.push_back(text);
    values.push_back(value);
    // An editor open on this property shows the new entry at once.
    RefreshOpenEditor();
}

void CComboBoxExProp::RemoveAllEntries()
{
    m_choices.Clear();
    m_choices.EnsureData();
    RefreshOpenEditor();
}

void CComboBoxExProp::ClearEntryArrays()
{
    texts.clear();
    values.clear();
}

void CComboBoxExProp::SelectByValue(int value)
{
    // A negative value picks the first offered label, or the empty text when the list is empty.
    if (value < 0)
    {
        SetText(m_choices.GetCount() > 0 ? m_choices.GetLabel(0) : wxString());
        return;
    }
    wxString text;
    // Searching from the end makes the last entry with a repeated value win.
    for (size_t i = values.size(); i-- > 0;)
    {
        if (values[i] == value)
        {
            text = texts[i];
            break;
        }
    }
    SetText(text);
}

int CComboBoxExProp::ValueOfText(const wxString& text) const
{
    for (size_t i = texts.size(); i-- > 0;)
    {
        if (texts[i] == text)
            return values[i];
    }
    return 0;
}

void CComboBoxExProp::SetText(const wxString& text)
{
    SetValue(wxVariant(text));
    RefreshOpenEditor();
}

void CComboBoxExProp::RefreshOpenEditor()
{
    wxPropertyGrid* grid = GetGridIfDisplayed();
    // Only the selected property with an editor control open is refreshed.
    if (!grid || grid->GetSelectedProperty() != this || !grid->GetEditorControl())
        return;
    GetEditorClass()->SetItems(grid->GetEditorControl(), m_choices.GetLabels());
    GetEditorClass()->UpdateControl(this, grid->GetEditorControl());
}

wxString CComboBoxExProp::ValueToString(wxVariant& value, int) const
{
    return value.IsNull() ? wxString() : value.GetString();
}

bool CComboBoxExProp::StringToValue(wxVariant& variant, const wxString& text, int) const
{
    // Returning false tells the grid that the value is unchanged.
    if (!variant.IsNull() && variant.GetString() == text)
        return false;
    variant = text;
    return true;
}

bool CComboBoxExProp::IntToValue(wxVariant& variant, int number, int) const
{
    // An index outside the offered entries is refused.
    if (number < 0 || number >= static_cast<int>(m_choices.GetCount()))
        return false;
    return StringToValue(variant, m_choices.GetLabel(static_cast<unsigned>(number)));
}

int CComboBoxExProp::GetChoiceSelection() const
{
    const wxString text = Text();
    // Returns the last offered label equal to the text, or -1 when the text is not offered, for
    // example after RemoveAllEntries.
    for (unsigned i = m_choices.GetCount(); i-- > 0;)
    {
        if (m_choices.GetLabel(i) == text)
            return static_cast<int>(i);
    }
    return -1;
}
