// The printout of a document window, as a view's OnCreatePrintout returns
// it. Printing lies beside the views, so the application tells the views
// how to make one.
#pragma once

#include <functional>

class IDocumentWindow;
class wxPrintout;

using PrintoutMaker = std::function<wxPrintout*(IDocumentWindow& window)>;
void SetPrintoutMaker(PrintoutMaker maker);
// Null without a window or a maker.
wxPrintout* MakePrintout(IDocumentWindow* window);
