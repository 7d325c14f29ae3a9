// An event loop made active for as long as a test holds it. The window
// tests run without the program's main loop; Windows dispatches posted
// messages (the timers', the keys a test presses) only through an active
// loop. GTK dispatches them either way.
#pragma once

#include <wx/evtloop.h>

class CActiveEventLoop
{
  public:
    CActiveEventLoop() : active(&loop) {}

  private:
    wxGUIEventLoop loop;
    wxEventLoopActivator active;
};
