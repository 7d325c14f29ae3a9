// The shown form of stored names: every control on one line, as a visible mark.
#include "database/DisplayText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(DisplayText, ControlsBecomeVisibleMarksOnOneLine)
{
    struct Case
    {
        std::string stored, shown;
    };
    const Case cases[] = {
        {"ZDF HD", "ZDF HD"},
        {"", ""},
        {"Car\nRet", "Car\xE2\x90\x8ARet"},               // U+240A
        {"Car\r\nRet", "Car\xE2\x90\x8D\xE2\x90\x8ARet"}, // U+240D U+240A
        {std::string("A\0B", 3), "A\xE2\x90\x80"
                                 "B"},          // U+2400
        {"\t\x1F", "\xE2\x90\x89\xE2\x90\x9F"}, // U+2409 U+241F
        {"DEL\x7F", "DEL\xE2\x90\xA1"},         // U+2421
        {"C1 \xC2\x80\xC2\x85\xC2\x9F", "C1 \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"Line\xE2\x80\xA8Para\xE2\x80\xA9", "Line\xEF\xBF\xBDPara\xEF\xBF\xBD"},
        // Characters next to the controls stay: Latin-1 above C1, the
        // pictures themselves, emoji, Greek.
        {"\xC2\xA0\xC2\xBF \xE2\x90\x8A \xF0\x9F\x98\x80 \xCE\x95\xCE\xA1\xCE\xA4",
         "\xC2\xA0\xC2\xBF \xE2\x90\x8A \xF0\x9F\x98\x80 \xCE\x95\xCE\xA1\xCE\xA4"},
        {"\xE2\x80\xA6 \xE2\x82\xAC", "\xE2\x80\xA6 \xE2\x82\xAC"},
    };
    for (const Case& c : cases)
    {
        const std::string shown = DisplayText(c.stored);
        EXPECT_EQ(shown, c.shown) << c.stored;
        EXPECT_EQ(shown.find_first_of("\n\r"), std::string::npos);
    }
}
} // namespace
