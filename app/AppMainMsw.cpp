// The program's entry point on Windows: wx takes the command line in wide
// characters itself, so a file name with letters beyond the system's code
// page (a double click in Explorer on "Kanäle Ελλάδα.cdb") opens.
#include "app/Quellorin9750App.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show)
{
    wxApp::SetInstance(new CQuellorin9750App);
    return wxEntry(instance, previous, nullptr, show);
}
