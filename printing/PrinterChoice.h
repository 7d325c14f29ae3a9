// What the platform's printing can do without its dialog.
#pragma once

class wxString;

// Whether a job may go to `printer` (the last job's choice, empty before
// any) without asking.
bool CanPrintWithoutDialog(const wxString& printer);
