// What the views of a document window ask of the window: its switches and
// its two views. The window implements it; a view includes this, never the
// window.
#pragma once

class CQuellorin9750Doc;
class IChannelList;
class ISatelliteTree;
class wxWindow;

class IDocumentWindow
{
public:
    virtual CQuellorin9750Doc* Document() const = 0;
    // 1 while the list shows television, 0 for radio.
    virtual int ListKind() const = 0;
    virtual bool AutomaticRenumbering() const = 0;
    virtual bool SatellitesInUseOnly() const = 0;
    // The last choice between list mode (false) and details mode (true).
    virtual bool DetailsMode() const = 0;
    virtual ISatelliteTree* SatelliteTree() const = 0;
    virtual IChannelList* ChannelList() const = 0;
    // The list view was deleted (with its document, or by the window).
    virtual void ChannelListGone(const IChannelList* list) = 0;
    // The window itself, for events bound on it and dialogs placed over it.
    virtual wxWindow& Window() = 0;

protected:
    ~IDocumentWindow() = default;
};

// The document window `window` lies in (or is), or null.
IDocumentWindow* DocumentWindowOf(wxWindow* window);
