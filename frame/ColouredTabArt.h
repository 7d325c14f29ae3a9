// Document tabs in automatic colours: each document window's tab gets a
// colour of its own from a small palette, in the order the windows opened,
// so that the open documents are told apart at a glance.
#pragma once

#include <wx/aui/auibook.h>

#include <map>
#include <memory>

// The colour of the tab of the `order`-th document window.
wxColour AutomaticTabColour(int order);

template <class Base> class CColouredTabArt : public Base
{
  public:
    CColouredTabArt() : colours(SharedColours()) {}

    wxAuiTabArt* Clone() override
    {
        auto* clone = new CColouredTabArt<Base>;
        clone->SetColour(baseColour);
        clone->SetActiveColour(activeColour);
        return clone;
    }
    void SetColour(const wxColour& colour) override
    {
        baseColour = colour;
        Base::SetColour(colour);
    }
    void SetActiveColour(const wxColour& colour) override
    {
        activeColour = colour;
        Base::SetActiveColour(colour);
    }
    // The colour a document window's tab is drawn in.
    wxColour TabColour(const wxWindow* window)
    {
        auto found = colours->order.find(window);
        if (found == colours->order.end())
            found = colours->order.emplace(window, colours->next++).first;
        return AutomaticTabColour(found->second);
    }

    void DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& rect,
                 int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect,
                 int* xExtent) override
    {
        const wxColour colour = TabColour(page.window);
        Base::SetActiveColour(colour);
        Base::SetColour(colour.ChangeLightness(125));
        Base::DrawTab(dc, wnd, page, rect, closeButtonState, outTabRect, outButtonRect, xExtent);
        Base::SetColour(baseColour);
        Base::SetActiveColour(activeColour);
    }

  private:
    struct Colours
    {
        std::map<const wxWindow*, int> order;
        int next = 0;
    };
    // Shared by the clones the notebook makes of its art and by the art of
    // every look, so that a window keeps its colour when the look changes.
    static std::shared_ptr<Colours> SharedColours()
    {
        static const std::shared_ptr<Colours> shared = std::make_shared<Colours>();
        return shared;
    }
    std::shared_ptr<Colours> colours;
    wxColour baseColour;
    wxColour activeColour;
};
