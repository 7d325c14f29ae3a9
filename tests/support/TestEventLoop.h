// The event loop the window tests run inside. They run without the
// program's main loop; Windows dispatches posted messages (the timers'
// among them) only through an active loop, so there one is made active.
// GTK dispatches everything without one, and gets none.
#pragma once

#include <memory>

class wxEventLoopBase;

std::unique_ptr<wxEventLoopBase> MakeTestEventLoop();
