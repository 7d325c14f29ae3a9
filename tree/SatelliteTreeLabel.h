// The label of a satellite node: the position padded with blanks so that
// the names line up at about 80 pixels, then the name.
#pragma once

#include <functional>
#include <string>

class CSatelliteData;
class wxWindow;

// `measure` gives the drawn width of a UTF-8 text in pixels.
std::string SatelliteTreeLabel(const CSatelliteData& satellite,
                               const std::function<int(const std::string&)>& measure);
// Measured in the font `tree` draws its labels in.
std::string SatelliteTreeLabel(const CSatelliteData& satellite, wxWindow* tree);
