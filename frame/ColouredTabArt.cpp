// Document tabs in automatic colours.
#include "frame/ColouredTabArt.h"

#include <iterator>

wxColour AutomaticTabColour(int order)
{
    // Soft colours that black text stays readable on.
    static const wxColour palette[] = {
        wxColour(148, 180, 222), wxColour(181, 205, 134), wxColour(244, 194, 120),
        wxColour(204, 181, 222), wxColour(255, 224, 128), wxColour(239, 160, 160),
        wxColour(128, 206, 204),
    };
    const int count = static_cast<int>(std::size(palette));
    return palette[((order % count) + count) % count];
}
