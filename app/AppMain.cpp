// The program's entry point.
#include "app/Quellorin9750App.h"

int main(int argc, char** argv)
{
    wxApp::SetInstance(new CQuellorin9750App);
    return wxEntry(argc, argv);
}
