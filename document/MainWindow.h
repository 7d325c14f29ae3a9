// What the windows and commands beside the frames (the options sheet, the
// exchange commands) ask of the main window. The main window implements it
// and the application hands it over; the asker includes this, never the
// frame.
#pragma once

class IDocumentWindow;
class wxWindow;

class IMainWindow
{
public:
    // The active document window, or null.
    virtual IDocumentWindow* CurrentDocumentWindow() const = 0;
    // The visual style: one of the look commands (ui/Looks.h).
    virtual int Look() const = 0;
    virtual bool StatusBarShown() const = 0;
    // The window itself, for events bound on it and dialogs placed over it.
    virtual wxWindow& Window() = 0;

protected:
    ~IMainWindow() = default;
};

// The main window `window` is, or belongs to through its parents (a dialog's
// parent included), or null.
IMainWindow* MainWindowOf(wxWindow* window);
