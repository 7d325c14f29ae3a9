// The program's entry point on POSIX systems: the command line as the
// system hands it over.
#include "app/Quellorin9750App.h"

int main(int argc, char** argv)
{
    wxApp::SetInstance(new CQuellorin9750App);
    return wxEntry(argc, argv);
}
