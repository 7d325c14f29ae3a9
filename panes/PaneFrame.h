// The frame every property pane shares: a small toolbar above a property
// grid with a description area, the grid's font and colours, and the
// toolbar's commands (expand all, grouped or alphabetical order).
#pragma once

#include <wx/panel.h>

#include <wx/variant.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class CComboBoxExProp;
class CPaneToolBar;
class wxDocument;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxPropertyGridManager;

class CPaneFrame : public wxPanel
{
  public:
    // Control ids of the grid and the toolbar.
    static constexpr int kGridId = 2;
    static constexpr int kToolBarId = 183;

    // The group background is each pane's own colour; `spareButtons` enables
    // the two buttons without an action.
    CPaneFrame(wxWindow* parent, wxWindowID id, const wxColour& groupBackground, bool spareButtons);

    wxPropertyGridManager* Grid() const { return grid; }
    wxPropertyGrid* PropertyGrid() const;
    CPaneToolBar* ToolBar() const { return toolbar; }
    // The property with an item id, or null.
    wxPGProperty* Item(int itemId) const;
    CComboBoxExProp* List(int itemId) const;
    static int ItemIdOf(const wxPGProperty* property);
    bool Alphabetical() const;

    // The font of the grid: the regular font at the size, weight and style
    // of the system's menu font.
    void ApplyGridFont();
    void LayOutPane();
    // The height of the description box showing `shown` (or nothing): as much as its
    // texts need; the grid gets the rest.
    int DescriptionHeight(const wxPGProperty* shown) const;
    // The height that shows every row of the grid with the toolbar and the description box.
    int WantedHeight() const;
    void SetFocus() override;

    // Told after the pane changed a record of its document, so that the
    // other panes can show what changed.
    void SetEditedHandler(std::function<void(CPaneFrame&)> handler) { edited = std::move(handler); }
    // Tells which document the active document window shows: the pane
    // edits no other.
    void SetActiveDocumentQuery(std::function<const wxDocument*()> query)
    {
        activeDocument = std::move(query);
    }

  protected:
    // Creates the grid, its properties (AddProperties), the toolbar and the
    // colours; called once by each pane's constructor.
    void CreatePane();
    virtual void AddProperties() = 0;
    // The pane's own toolbar class.
    virtual CPaneToolBar* MakeToolBar() = 0;
    // A property the user changed, by item id.
    virtual void PropertyChanged(int itemId, wxPGProperty& property) = 0;

    // Adds a group (a category without item id) and returns it.
    wxPGProperty* AddGroup(const wxString& label);
    // Adds `property` to `group` with its item id as client data and name.
    wxPGProperty* AddItem(wxPGProperty* group, wxPGProperty* property, int itemId);
    // A free text property, or a number of up to five digits.
    static wxPGProperty* TextItem(const wxString& label, int itemId);
    static wxPGProperty* NumberItem(const wxString& label, int itemId);
    static wxPGProperty* YesNoItem(const wxString& label, int itemId);

    // The low 16 bits of the number a text starts with (0 without digits),
    // as the receiver's 16-bit fields take a typed number.
    static uint16_t LeadingNumber(const wxString& text);
    // Every property back to the value it had when the grid was built, with
    // no changed marks.
    void RestoreBuiltValues();
    // The list properties emptied down to one blank entry.
    void EmptyLists(std::initializer_list<int> itemIds);
    void Edited()
    {
        if (edited)
            edited(*this);
    }
    bool IsActiveDocument(const wxDocument* doc) const
    {
        return doc && (!activeDocument || activeDocument() == doc);
    }

  private:
    void OnPropertyChanged(wxPropertyGridEvent& event);
    void OnExpandAll(wxCommandEvent& event);
    void OnAlphabetical(wxCommandEvent& event);
    void ApplyColours();
    void FitDescription();

    wxPropertyGridManager* grid = nullptr;
    CPaneToolBar* toolbar = nullptr;
    wxColour groupBackground;
    bool spareButtons;
    std::function<void(CPaneFrame&)> edited;
    std::function<const wxDocument*()> activeDocument;
    // What every property showed when the grid was built.
    std::vector<std::pair<wxPGProperty*, wxVariant>> builtValues;
};
