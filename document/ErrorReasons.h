// The detail line of a refused or failed open or save in the running
// language: the channel database core says why in English, for the
// command-line tool and its logs.
#pragma once

#include <wx/string.h>

#include <string>

// The language library's text for a reason the core gives; a reason it
// does not know comes as it is.
wxString ReasonText(const std::string& reason);
