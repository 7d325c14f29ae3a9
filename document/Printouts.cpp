// The printout of a document window.
#include "document/Printouts.h"

namespace
{
PrintoutMaker& Maker()
{
    static PrintoutMaker maker;
    return maker;
}
} // namespace

void SetPrintoutMaker(PrintoutMaker maker)
{
    Maker() = std::move(maker);
}

wxPrintout* MakePrintout(IDocumentWindow* window)
{
    return window && Maker() ? Maker()(*window) : nullptr;
}
