// Windows prints without its dialog to the chosen printer, or to the
// system's default one before any job chose.
#include "printing/PrinterChoice.h"

#include <wx/string.h>

bool CanPrintWithoutDialog(const wxString&)
{
    return true;
}
