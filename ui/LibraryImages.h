// Pictures the options sheet takes from the language library.
#pragma once

#include <wx/bitmap.h>

#include <vector>

// A bitmap resource of the language library; a null bitmap when it has none.
wxBitmap LibraryBitmap(int id);
// The pictures of a strip cut into squares of `size` pixels, left to right.
std::vector<wxBitmap> CutStrip(const wxBitmap& strip, int size);
