// Where the toolkit's own translations (its buttons, its dialogs) are kept:
// in the system on Linux, beside the program on Windows, which has no copy.
#pragma once

class wxString;

// The folder holding a subfolder for each language.
wxString ToolkitCatalogFolder(const wxString& programFolder);
