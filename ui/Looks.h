// The looks of the main window: the look commands 205 to 219. The frame
// draws them; the options sheet's page headers follow the chosen one.
#pragma once

constexpr int kFirstLook = 205;
constexpr int kLastLook = 219;
constexpr int kDefaultLook = 219;
// The Office 2007 looks that keep the current colour style.
constexpr int kFirstOffice2007Keeping = 211;
constexpr int kLastOffice2007Keeping = 214;
constexpr int kOffice2007Blue = 215;
