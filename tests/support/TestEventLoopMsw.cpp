/*
 * On Windows the tests get a toolkit GUI event loop object.
 */
#include "TestEventLoop.h"

#include <wx/evtloop.h>

std::unique_ptr<wxEventLoopBase> MakeTestEventLoop()
{
    return std::make_unique<wxGUIEventLoop>();
}
