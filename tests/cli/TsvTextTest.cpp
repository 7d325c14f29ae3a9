// The escaping that keeps every dumped name inside its own row and column.
#include "cli/TsvText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
struct CEscapeCase
{
    const char* what;
    std::string field;
    std::string escaped;
};

TEST(TsvText, EscapesOnlyBackslashTabNewlineAndReturn)
{
    const CEscapeCase cases[] = {
        {"plain text", "Das Erste", "Das Erste"},
        {"empty", "", ""},
        {"blanks at both ends kept", "  ZDF  ", "  ZDF  "},
        {"backslash doubled", "a\\b", "a\\\\b"},
        {"tab", "a\tb", "a\\tb"},
        {"newline", "a\nb", "a\\nb"},
        {"carriage return", "a\rb", "a\\rb"},
        {"all four in a row", "\\\t\n\r", "\\\\\\t\\n\\r"},
        // A backslash before a letter must not read back as an escape.
        {"text that looks escaped", "\\t", "\\\\t"},
        {"UTF-8 and other controls untouched",
         "19.2 \xC2\xB0"
         "E \xE2\x82\xAC\x01",
         "19.2 \xC2\xB0"
         "E \xE2\x82\xAC\x01"},
    };
    for (const CEscapeCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EscapeTsvField(c.field), c.escaped);
    }
}

TEST(TsvText, RowJoinsEscapedFieldsAndKeepsEmptyOnes)
{
    std::ostringstream out;
    WriteTsvRow(out, {"a\tb", "", "c\n"});
    EXPECT_EQ(out.str(), "a\\tb\t\tc\\n\n");
}
} // namespace
