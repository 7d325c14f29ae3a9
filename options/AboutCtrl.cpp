// The about box's rising credits.
#include "options/AboutCtrl.h"

#include "options/AboutTexts.h"

#include <wx/bmpbndl.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cstring>

extern const unsigned char kAboutPicture[];
extern const size_t kAboutPictureSize;

namespace
{
// Binding the timer event with this id ties the handler to this control's own timer.
constexpr int kTimerId = 1;
// One pixel every 40 ms is about 25 steps a second.
constexpr int kPeriodMs = 40;
constexpr int kPictureWidth = 888;
constexpr int kPictureHeight = 283;
} // namespace

void AndImage(wxImage& target, const wxImage& source, int x, int y, int width, int height)
{
    if (!target.IsOk() || !source.IsOk())
        return;
    const int targetWidth = target.GetWidth();
    // The bounds are source columns. For example, x = −10 gives left = 10, so source column 10
    // lands on target column 0; right stops at the narrower of width, the source and the room left
    // in the target.
    const int left = std::max(0, -x);
    const int right = std::min({width, source.GetWidth(), targetWidth - x});
    if (right <= left)
        return;
    unsigned char* to = target.GetData();
    const unsigned char* from = source.GetData();
    for (int row = std::max(0, -y);
         row < height && row < source.GetHeight() && y + row < target.GetHeight(); ++row)
    {
        // x + left is never negative, so t starts inside the row. Pixels are 3 bytes each, so
        // (right − left) * 3 bytes are ANDed per row.
        unsigned char* t = to + (static_cast<size_t>(y + row) * targetWidth + x + left) * 3;
        const unsigned char* s = from + (static_cast<size_t>(row) * source.GetWidth() + left) * 3;
        for (int i = 0; i < (right - left) * 3; ++i)
            t[i] &= s[i];
    }
}

CCreditsAnimation::CCreditsAnimation(const wxImage& background, const wxImage& textImage,
                                     int height)
    : picture(background), text(textImage), backBuffer(background.Copy()), clientHeight(height),
      textPosition(height)
{
}

void CCreditsAnimation::Step()
{
    if (!picture.IsOk())
        return;
    // Each step starts again from the unchanged picture, so text from earlier positions does not
    // pile up. backBuffer began as a copy of the picture, so the byte count fits both.
    std::memcpy(backBuffer.GetData(), picture.GetData(),
                static_cast<size_t>(picture.GetWidth()) * picture.GetHeight() * 3);
    // The height shrinks as the text sits lower. At textPosition 50 it is 283 − 50 − 100 = 133, so
    // target rows 50 to 182 get text. At the start value 283 it is negative and nothing is drawn,
    // so no row from 183 down ever gets text.
    AndImage(backBuffer, text, kTextLeft, textPosition, kTextWidth,
             kTextHeight - textPosition - kHiddenBelow);
    --textPosition;
    // Positions 283 down to −283 are drawn, 567 steps, about 22.7 seconds a round at 40 ms.
    if (textPosition < -kTextHeight)
        textPosition = clientHeight;
}

wxImage CreditsTextImage(const wxString& credits)
{
    // 24 bits per pixel, so the converted image is plain RGB with the 3-byte pixels AndImage
    // walks.
    wxBitmap bitmap(CCreditsAnimation::kTextWidth, CCreditsAnimation::kTextHeight, 24);
    {
        // The DC lives in its own scope, so the bitmap is released from it before ConvertToImage
        // reads it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        auto arial = [](int height, bool bold)
        {
            wxFontInfo info(wxSize(0, height));
            info.FaceName("Arial").Family(wxFONTFAMILY_SWISS).Bold(bold);
            return wxFont(info);
        };
        const wxFont heading = arial(20, true);
        const wxFont subHeading = arial(15, true);
        const wxFont body = arial(15, false);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        int y = 0;
        // wxTOKEN_RET_EMPTY_ALL keeps empty lines, so a blank credits line still moves y down.
        wxStringTokenizer lines(credits, "\n", wxTOKEN_RET_EMPTY_ALL);
        while (lines.HasMoreTokens())
        {
            wxString line = lines.GetNextToken();
            if (line.StartsWith("\t"))
            {
                line.Remove(0, 1);
                dc.SetFont(heading);
                dc.SetTextForeground(wxColour(0, 0, 255));
            }
            else if (line.StartsWith("\r"))
            {
                line.Remove(0, 1);
                dc.SetFont(subHeading);
                dc.SetTextForeground(*wxBLACK);
            }
            else
            {
                dc.SetFont(body);
                dc.SetTextForeground(*wxBLACK);
            }
            dc.DrawText(line, 0, y);
            // The step comes from the font just set, so heading lines take more room than body
            // lines; lines drawn past 283 pixels fall off the image.
            y += dc.GetCharHeight();
        }
    }
    return bitmap.ConvertToImage();
}

wxImage AboutPicture()
{
    const wxSize size(kPictureWidth, kPictureHeight);
    const wxBitmapBundle bundle = wxBitmapBundle::FromSVG(kAboutPicture, kAboutPictureSize, size);
    wxImage image = bundle.IsOk() ? bundle.GetBitmap(size).ConvertToImage() : wxImage();
    // When the SVG cannot be drawn, a flat fill of the same size is used, so the animation still
    // has a picture to AND into.
    if (!image.IsOk())
    {
        image.Create(size);
        image.SetRGB(wxRect(size), 0xE3, 0xED, 0xF9);
    }
    // The back buffer works on plain RGB: whatever was see-through shows white.
    if (image.HasAlpha())
    {
        for (int y = 0; y < image.GetHeight(); ++y)
        {
            for (int x = 0; x < image.GetWidth(); ++x)
            {
                const unsigned alpha = image.GetAlpha(x, y);
                auto blend = [alpha](unsigned char c)
                { return static_cast<unsigned char>((c * alpha + 255 * (255 - alpha)) / 255); };
                image.SetRGB(x, y, blend(image.GetRed(x, y)), blend(image.GetGreen(x, y)),
                             blend(image.GetBlue(x, y)));
            }
        }
        image.ClearAlpha();
    }
    return image;
}

CAboutCtrl::CAboutCtrl(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(kPictureWidth, kPictureHeight), wxBORDER_NONE),
      picture(AboutPicture()),
      animation(picture, CreditsTextImage(wxString::FromUTF8(AboutCredits())), kPictureHeight),
      timer(this, kTimerId)
{
    // OnPaint covers the whole window, so with wxBG_STYLE_PAINT the background is not erased
    // before each frame.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetInitialSize(wxSize(kPictureWidth, kPictureHeight));
    // Holds a first frame so a paint before the first tick has something to draw.
    shown = wxBitmap(animation.BackBuffer());
    Bind(wxEVT_PAINT, &CAboutCtrl::OnPaint, this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { Step(); }, kTimerId);
    timer.Start(kPeriodMs);
}

CAboutCtrl::~CAboutCtrl()
{
    // Stops the timer so no further tick calls Step on a control being destroyed.
    timer.Stop();
}

wxSize CAboutCtrl::DoGetBestClientSize() const
{
    return wxSize(kPictureWidth, kPictureHeight);
}

void CAboutCtrl::Step()
{
    animation.Step();
    shown = wxBitmap(animation.BackBuffer());
    // No erase: OnPaint draws the whole bitmap over the window.
    Refresh(false);
}

void CAboutCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.DrawBitmap(shown, 0, 0);
}
