// The one form in which windows and printouts show a stored name.
#pragma once

#include <string>

// `utf8` (valid UTF-8, as the record text forms give it) on one line:
// C0 controls and DEL become their control pictures (U+2400..U+2421), C1
// controls and the line and paragraph separators U+FFFD. Every other
// character is kept, so a name without controls comes back unchanged.
std::string DisplayText(const std::string& utf8);
