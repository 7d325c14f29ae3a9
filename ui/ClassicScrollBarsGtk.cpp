// GTK: overlay scrolling switched off on the window's GtkScrolledWindow.
// GTK 3.16 and later have the call; it is looked up in the toolkit the
// program runs with, so the build needs no GTK headers, and an older GTK
// keeps its bars as they are.
#include "ui/ClassicScrollBars.h"

#include <wx/dynlib.h>
#include <wx/window.h>

namespace
{
using TypeGetter = unsigned long (*)();
using InstanceIsA = int (*)(void* instance, unsigned long type);
using SetOverlayScrolling = void (*)(void* scrolledWindow, int overlay);

struct CGtkCalls
{
    TypeGetter scrolledWindowType = nullptr;
    InstanceIsA isA = nullptr;
    SetOverlayScrolling setOverlayScrolling = nullptr;
};

const CGtkCalls& GtkCalls()
{
    static const CGtkCalls calls = []
    {
        CGtkCalls found;
        // The toolkit is loaded with the program, so its symbols are found
        // through the program's own handle.
        wxDynamicLibrary program;
        program.Attach(wxDynamicLibrary::GetProgramHandle());
        found.scrolledWindowType =
            reinterpret_cast<TypeGetter>(program.GetSymbol("gtk_scrolled_window_get_type"));
        found.isA = reinterpret_cast<InstanceIsA>(program.GetSymbol("g_type_check_instance_is_a"));
        found.setOverlayScrolling = reinterpret_cast<SetOverlayScrolling>(
            program.GetSymbol("gtk_scrolled_window_set_overlay_scrolling"));
        program.Detach();
        return found;
    }();
    return calls;
}
} // namespace

void UseClassicScrollBars(wxWindow& window)
{
    const CGtkCalls& gtk = GtkCalls();
    // A window made with scroll bars lives in a GtkScrolledWindow, its
    // outer widget.
    GtkWidget* outer = window.m_widget;
    if (!outer || !gtk.scrolledWindowType || !gtk.isA || !gtk.setOverlayScrolling ||
        !gtk.isA(outer, gtk.scrolledWindowType()))
        return;
    gtk.setOverlayScrolling(outer, 0);
}
