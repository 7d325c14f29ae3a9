// CAboutCtrl: the about box's credits rising over a picture. The text is an
// image of its own that is ANDed into a copy of the picture on every step, so
// white leaves the picture and dark text darkens it.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/window.h>

// The animation on plain images, without a window.
class CCreditsAnimation
{
  public:
    static constexpr int kTextWidth = 700;
    static constexpr int kTextHeight = 283;
    static constexpr int kTextLeft = 94;
    // The text shows down to this many pixels above the text image's height.
    static constexpr int kHiddenBelow = 100;

    CCreditsAnimation(const wxImage& picture, const wxImage& text, int clientHeight);

    // Copies the picture into the back buffer, ANDs the text in at its
    // position, and moves the text up by a pixel; past its own height above
    // the top it starts again at the bottom.
    void Step();

    const wxImage& BackBuffer() const { return backBuffer; }
    int TextPosition() const { return textPosition; }
    void SetTextPosition(int position) { textPosition = position; }

  private:
    wxImage picture;
    wxImage text;
    wxImage backBuffer;
    int clientHeight;
    int textPosition;
};

// target &= source, byte by byte, for the `width` x `height` pixels of
// `source` from its top-left corner, placed at (x, y) in `target`; what falls
// outside either image is left out.
void AndImage(wxImage& target, const wxImage& source, int x, int y, int width, int height);

// The 700 x 283 image of the credits: white, with headings in blue.
wxImage CreditsTextImage(const wxString& credits);
// The background picture, drawn from the program's own artwork.
wxImage AboutPicture();

class CAboutCtrl : public wxWindow
{
  public:
    CAboutCtrl(wxWindow* parent, wxWindowID id);
    ~CAboutCtrl() override;

    CCreditsAnimation& Animation() { return animation; }
    // One timer tick: a step and a redraw.
    void Step();
    bool IsRunning() const { return timer.IsRunning(); }

  protected:
    wxSize DoGetBestClientSize() const override;

  private:
    void OnPaint(wxPaintEvent& event);

    wxImage picture;
    CCreditsAnimation animation;
    wxBitmap shown;
    wxTimer timer;
};
