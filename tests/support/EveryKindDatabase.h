// A small database for window tests in which every kind of record and flag
// occurs: television and radio channels, scrambled ones of both, marked
// ones, each of the four favourite lists, several providers, satellites in
// use at eastern and western positions and satellites nobody uses.
#pragma once

#include <wx/string.h>

// Writes the database file to `path`.
void WriteEveryKindDatabase(const wxString& path);
