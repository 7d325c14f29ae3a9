// The looks of the main window (commands 205 to 219): a ribbon drawing, a
// colour scheme for the ribbon, the docking panes and the document tabs,
// and how panes show where they will dock.
#pragma once

#include "ui/Looks.h"

#include <wx/colour.h>

class wxAuiManager;
class wxImage;
class wxAuiMDIParentFrame;
class wxRibbonBar;

struct CVisualStyle
{
    enum class RibbonDrawing
    {
        plain,   // flat, like the toolkit's own panels
        layered, // gradients and rounded panels
    };

    int look;
    RibbonDrawing drawing;
    wxColour primary;   // ribbon background and pane frames
    wxColour secondary; // highlights, active captions
    wxColour tertiary;  // text and fine lines
    bool smartDocking;  // transparent docking hints instead of outlines
    bool windows7Ribbon;
    bool simpleTabs;    // document tabs without gradients
};

// The style of `look`; 211 to 214 take the Office 2007 colour style last
// chosen (`office2007Style`, one of 215 to 218). Unknown looks give 219.
CVisualStyle VisualStyleFor(int look, int office2007Style);

// Gives a ribbon the style's drawing. Only a ribbon that was not laid out
// yet takes a new drawing on all its pages, so a look change makes a new
// ribbon.
void ApplyRibbonStyle(const CVisualStyle& style, wxRibbonBar& ribbon);
// Text at least this contrast ratio from its background reads well.
constexpr double kReadableContrast = 4.5;
// The contrast ratio of two colours, 1 to 21, from their relative luminance.
double ContrastRatio(const wxColour& a, const wxColour& b);
// The label colour for a button drawn over `behind`: its own where it reads
// well there, else black or white.
wxColour ReadableLabelColour(const wxImage& behind, const wxColour& own);

// Applies a style to the dock manager and the document tabs.
void ApplyDockingStyle(const CVisualStyle& style, wxAuiManager& docking, wxAuiMDIParentFrame& frame);
