// A pane's window onto the document whose record it shows: it hears the
// document's update hints as every view does, so that the pane can follow
// undo, redo, deletes and reloads. It has no window of its own.
#pragma once

#include <wx/docview.h>

#include <functional>

class CPaneHintView : public wxView
{
  public:
    using Handler = std::function<void(const wxObject* hint)>;

    CPaneHintView(wxDocument* doc, Handler handler) : handler(std::move(handler))
    {
        SetDocument(doc);
    }

    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject* hint) override
    {
        if (handler)
            handler(hint);
    }
    // The document's windows decide about closing it.
    bool OnClose(bool) override { return true; }

  private:
    Handler handler;
};
