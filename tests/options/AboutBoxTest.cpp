// The about box: its scrambled texts, the credits animation on plain images,
// and the box itself opened by the about command.
#include "AppFixture.h"

#include "frame/MainFrame.h"
#include "languages/WindowIds.h"
#include "options/AboutCtrl.h"
#include "options/AboutDlg.h"
#include "options/AboutTexts.h"
#include "options/ScrambledText.h"

#include <wx/image.h>

namespace
{
// Scrambled texts are stored as each text byte plus the key character at the same position, modulo
// 256. Unscramble subtracts the key again until a zero byte or the given size ends the text.
TEST(ScrambledText, UnscramblesByteLessKeyModulo256)
{
    // The key has 16 characters and repeats along the text: position 20 below is paired with
    // key[4], since 20 mod 16 = 4.
    const char key[] = "ABCDEFGHIJKLMNOP";
    // "Hi!" stored as 'H'+'A', 'i'+'B', '!'+'C'; 0xC3 0xA9 ("é") wraps past 255.
    const unsigned char stored[] = {0x89, 0xAB, 0x64, 0x07, 0xEE, 0x00, 0x55};
    // The zero byte ends the text, so the byte stored after it is not part of the result.
    EXPECT_EQ(Unscramble(stored, sizeof stored, key), "Hi!\xC3\xA9");
    // Without a zero byte the size ends the text.
    EXPECT_EQ(Unscramble(stored, 2, key), "Hi");

    // Scramble runs at compile time, which lets static_assert check its result before the program
    // runs.
    constexpr auto scrambled =
        Scramble("Derari 9750 receiver: 17 transponders", "0123456789abcdef");
    // EndsOnlyAtItsEnd holds when no scrambled byte before the end is zero, so Unscramble cannot
    // stop early.
    static_assert(EndsOnlyAtItsEnd(scrambled));
    EXPECT_EQ(scrambled.bytes[0], 'D' + '0');
    // ':' is character 20 of the text, and 20 mod 16 = 4 picks the key's '4'.
    EXPECT_EQ(scrambled.bytes[20], static_cast<unsigned char>(':' + '4'));
    EXPECT_EQ(Unscramble(scrambled), "Derari 9750 receiver: 17 transponders");

    // A text byte that its key character would turn into the terminator is caught.
    static_assert(!EndsOnlyAtItsEnd(Scramble("\xC0", "@@@@@@@@@@@@@@@@")));
}

TEST(ScrambledText, AboutTextsNameTheProgramItsVersionAndLibraries)
{
    // rfind starting at 0 can only match at the beginning, so this checks that the title starts
    // with the program name.
    EXPECT_EQ(AboutTitle().rfind("Quellorin 9750", 0), 0u) << AboutTitle();
    // The version macro the tests are compiled with must appear somewhere in the title.
    EXPECT_NE(AboutTitle().find(QUELLORIN_TEST_VERSION), std::string::npos) << AboutTitle();
    const std::string credits = AboutCredits();
    // In the credits a tab starts a heading line and "\n\r" starts a subheading, as
    // CreditsTextImage draws them below; the credits open with the program name as their heading.
    EXPECT_EQ(credits.rfind("\tQuellorin 9750\n", 0), 0u);
    for (const char* library : {"\n\rwxWidgets\n", "\n\rGTK\n", "\n\rzlib\n"})
        EXPECT_NE(credits.find(library), std::string::npos) << library;
}

// A picture and a text image whose bytes are known everywhere.
wxImage Pattern(int width, int height, int seed)
{
    // Every byte is derived from its index and the seed, so the same arguments give the same image
    // on any platform and different seeds give different images.
    wxImage image(width, height);
    unsigned char* data = image.GetData();
    // Three bytes per pixel, red, green and blue, row after row.
    for (size_t i = 0; i < static_cast<size_t>(width) * height * 3; ++i)
        data[i] = static_cast<unsigned char>((i * 7 + seed) ^ (i >> 5));
    return image;
}

// Step copies the picture into the back buffer and ANDs the text image into it, with the text's
// top row at the current position and the text centred across. It then moves the text up one row.
TEST(CreditsAnimation, StepAndsTheTextIntoThePictureAtItsPosition)
{
    const wxImage picture = Pattern(888, 283, 3);
    const wxImage text = Pattern(700, 283, 101);
    // Right after construction the text sits at the last argument, 283, which is the first row
    // below the 283-row picture.
    CCreditsAnimation animation(picture, text, 283);
    EXPECT_EQ(animation.TextPosition(), 283);

    const struct
    {
        int position;
        // For position -10 the text has risen 10 rows above the top, so back buffer row 0 shows
        // text row 10.
        int firstSourceRow; // text row shown in back buffer row max(0, position)
    } cases[] = {{50, 0}, {0, 0}, {-10, 10}, {182, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.position);
        animation.SetTextPosition(c.position);
        animation.Step();
        EXPECT_EQ(animation.TextPosition(), c.position - 1);
        const wxImage& back = animation.BackBuffer();
        for (int y = 0; y < 283; ++y)
        {
            // The text shows from its position down to row 182.
            const bool textRow = y >= std::max(0, c.position) && y < 183;
            // These columns lie on both sides of each text edge: the 700-wide text centred in 888
            // starts at (888 - 700) / 2 = 94 and ends before 794.
            for (int x : {0, 93, 94, 95, 400, 793, 794, 887})
            {
                const bool textColumn = x >= 94 && x < 794;
                for (int channel = 0; channel < 3; ++channel)
                {
                    const size_t at = (static_cast<size_t>(y) * 888 + x) * 3 + channel;
                    // Outside the text area the picture shows unchanged.
                    unsigned char expected = picture.GetData()[at];
                    if (textRow && textColumn)
                        expected &=
                            text.GetData()[(static_cast<size_t>(y - c.position) * 700 + (x - 94)) *
                                               3 +
                                           channel];
                    ASSERT_EQ(back.GetData()[at], expected) << "x " << x << " y " << y;
                }
            }
        }
    }
}

TEST(CreditsAnimation, TextStartsAgainBelowOnceItHasRisenPastItsHeight)
{
    // The last argument, 250, is where the text starts again after it has risen out of view.
    CCreditsAnimation animation(Pattern(888, 283, 1), Pattern(700, 283, 2), 250);
    animation.SetTextPosition(-282);
    animation.Step();
    // At -283 the 283-row text is just fully above the top, so the next Step puts it back at 250.
    EXPECT_EQ(animation.TextPosition(), -283);
    animation.Step();
    EXPECT_EQ(animation.TextPosition(), 250);
    // Just below the visible rows nothing is drawn yet: the back buffer is the picture.
    animation.Step();
    EXPECT_EQ(
        0, memcmp(animation.BackBuffer().GetData(), Pattern(888, 283, 1).GetData(), 888 * 283 * 3));
}

TEST(CreditsAnimation, TextImageIsWhiteWithBlueHeadingsAndBlackText)
{
    // Lines led by a tab are headings drawn in blue, lines led by "\r" are subheadings, and the
    // rest is body text drawn in black on white.
    const wxImage image = CreditsTextImage("\tHeading\n\rSub-heading\nBody text");
    ASSERT_EQ(image.GetSize(), wxSize(700, 283));
    int blue = 0, dark = 0, white = 0;
    for (int y = 0; y < 283; ++y)
    {
        for (int x = 0; x < 700; ++x)
        {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            if (r == 255 && g == 255 && b == 255)
                ++white;
            else if (b > 200 && r < 100 && g < 100)
                blue += y < 25;
            else if (r < 80 && g < 80 && b < 80)
                dark += y >= 20 && y < 70;
        }
    }
    // Blue is counted only in the first 25 rows, where the heading line lies.
    EXPECT_GT(blue, 20);
    EXPECT_GT(dark, 20);
    // 700 * 283 * 9 / 10 = 178290, so at least nine tenths of the image must stay white.
    EXPECT_GT(white, 700 * 283 * 9 / 10);
}

using AboutBox = AppFixture;

TEST_F(AboutBox, AboutCommandShowsTheRisingCreditsAndAClickClosesIt)
{
    ASSERT_TRUE(Start());
    bool ran = false;
    // The runner takes the place of the dialog's modal run: the test shows the dialog, checks it
    // and closes it with a click.
    CAboutDlg::SetRunner(
        [&](CAboutDlg& dialog) -> int
        {
            ran = true;
            dialog.Show();
            // Flush lets the dialog lay itself out and start the animation before the checks.
            Flush();
            CAboutCtrl* credits = dialog.Credits();
            EXPECT_NE(credits, nullptr);
            if (!credits)
                return wxID_CANCEL;
            EXPECT_EQ(credits->GetId(), 1001);
            // 888 x 283 is the size of the credits place in the about box template and of the
            // picture the animation draws on.
            EXPECT_EQ(credits->GetClientSize(), wxSize(888, 283));
            EXPECT_TRUE(credits->IsRunning());
            const int before = credits->Animation().TextPosition();
            // Calling Step directly moves the text up one row, so the animation is checked without
            // waiting for it to run.
            credits->Step();
            EXPECT_EQ(credits->Animation().TextPosition(), before - 1);
            // The title is painted centred, 25 pixels to the right, 15 from the top.
            const wxRect title = dialog.TitleRect();
            EXPECT_EQ(title.y, 15);
            EXPECT_EQ(title.x, (dialog.GetClientSize().x - title.width) / 2 + 25);
            EXPECT_LT(title.GetBottom(), dialog.ScreenToClient(credits->GetScreenPosition()).y);

            // A left button release on the credits closes the dialog, and the runner returns the
            // code the dialog was closed with.
            wxMouseEvent release(wxEVT_LEFT_UP);
            release.SetEventObject(credits);
            credits->ProcessWindowEvent(release);
            EXPECT_FALSE(dialog.IsShown());
            return dialog.GetReturnCode();
        });
    Command(ID_APP_ABOUT);
    EXPECT_TRUE(ran);
    // Later tests get the real dialog run back.
    CAboutDlg::SetRunner(nullptr);
}
} // namespace
