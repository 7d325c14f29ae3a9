// CComboBoxExProp: a property grid entry whose value is one entry of a list
// (a satellite, a transponder, a plane, a side). The user can only pick an
// entry; the text cannot be typed.
#pragma once

#include <wx/propgrid/property.h>

#include <vector>

class CComboBoxExProp : public wxPGProperty
{
  public:
    // The drop-down list's height in pixels.
    static constexpr int kDropDownHeight = 400;

    CComboBoxExProp(const wxString& label, const wxString& value, int itemId);

    int ItemId() const { return itemId; }
    // The text of the chosen entry.
    wxString Text() const { return GetValue().GetString(); }

    // Appends an entry to the list the editor offers and to the entry arrays.
    void AddEntry(const wxString& text, int value);
    // Empties the list the editor offers. The entry arrays keep their
    // content until ClearEntryArrays: a side list emptied while no satellite
    // is shown still knows the texts of east and west.
    void RemoveAllEntries();
    void ClearEntryArrays();
    // A negative value chooses the first entry offered; otherwise the text of
    // the last entry carrying `value`, or the empty text when none does.
    void SelectByValue(int value);
    // The value of the last entry whose text is exactly `text`; 0 when none is.
    int ValueOfText(const wxString& text) const;

    const std::vector<wxString>& EntryTexts() const { return texts; }
    const std::vector<int>& EntryValues() const { return values; }

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool IntToValue(wxVariant& variant, int number, int argFlags = 0) const override;
    int GetChoiceSelection() const override;

  protected:
    const wxPGEditor* DoGetEditorClass() const override;

  private:
    void SetText(const wxString& text);
    // The open editor shows the list as it is now.
    void RefreshOpenEditor();

    int itemId;
    std::vector<wxString> texts;
    std::vector<int> values;
};
