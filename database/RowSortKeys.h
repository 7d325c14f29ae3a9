// The two rules by which the channel list sorts its rows, as keys that
// compare byte by byte: UTF-8 keeps code-point order, so comparing two keys
// as unsigned bytes compares their texts character by character.
#pragma once

#include <string>

enum class SortRule
{
    // Case ignored: both texts upper-cased.
    Text,
    // Texts prefixed with "0" to 20 characters, so "9" comes before "10";
    // texts of 20 or more characters keep their own length.
    Numeric,
};

// The name and satellite columns sort by text, every other column by number.
SortRule SortRuleOf(int column);

std::string TextSortKey(const std::string& utf8);
std::string NumericSortKey(const std::string& utf8);
std::string SortKey(const std::string& utf8, SortRule rule);

// Upper case of UTF-8 text, letter by letter, for the Latin, Greek and
// Cyrillic letters a channel name is written in; other characters stay.
std::string UpperCaseUtf8(const std::string& utf8);
