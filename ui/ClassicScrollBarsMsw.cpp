// Windows' scroll bars are classic ones already.
#include "ui/ClassicScrollBars.h"

void UseClassicScrollBars(wxWindow&)
{
}
