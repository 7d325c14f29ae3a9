#include "Resize.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

bool ResizeAndSettle(wxWindow& window, const wxSize& size, ResizeWhat what)
{
    auto reached = [&] {
        return (what == ResizeWhat::Window ? window.GetSize() : window.GetClientSize()) == size;
    };
    // The toolkit lays the window out for the new size at once, but the
    // server's answer to an earlier resize can still be on its way and
    // bring the old size back. Settled means: at the size, and no size event
    // for a while.
    wxStopWatch sinceLastSize;
    auto heard = [&](wxSizeEvent& event) {
        sinceLastSize.Start();
        event.Skip();
    };
    window.Bind(wxEVT_SIZE, heard);
    if (what == ResizeWhat::Window)
        window.SetSize(size);
    else
        window.SetClientSize(size);
    const wxStopWatch watch;
    while (watch.Time() < 3000 && !(reached() && sinceLastSize.Time() >= 150))
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    window.Unbind(wxEVT_SIZE, heard);
    return reached();
}
