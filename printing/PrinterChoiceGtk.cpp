// GTK prints without its dialog only to a printer it can look up: not to
// its file printer, and before any job chose a printer it would wait for a
// default printer that may never come.
#include "printing/PrinterChoice.h"

#include <wx/string.h>

#include <libintl.h>

namespace
{
// GTK's own printer that writes a PDF or PostScript file, under its name in
// GTK's running language.
bool IsFilePrinter(const wxString& printer)
{
    return printer == "Print to File" ||
           printer == wxString::FromUTF8(dgettext("gtk30", "Print to File"));
}
} // namespace

bool CanPrintWithoutDialog(const wxString& printer)
{
    return !printer.empty() && !IsFilePrinter(printer);
}
