// The editor started inside a window benchmark, as the program starts, with
// a settings store of its own and a full channel database open: 10,000 TV
// and 4,999 radio channels, 3,000 transponders, 255 satellites.
#pragma once

#include <wx/string.h>

class CChildFrame;
class CQuellorin9750Doc;

class CBenchEditor
{
public:
    CBenchEditor();
    ~CBenchEditor();
    CBenchEditor(const CBenchEditor&) = delete;
    CBenchEditor& operator=(const CBenchEditor&) = delete;

    // False when the editor could not start (no display, no language library).
    bool Started() const { return document != nullptr; }
    CQuellorin9750Doc& Document() const { return *document; }
    CChildFrame& Window() const;
    // Lets the windows handle what is pending and draw.
    static void Flush();

private:
    wxString folder;
    CQuellorin9750Doc* document = nullptr;
};
