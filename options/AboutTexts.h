// The about box's title and credits, kept scrambled in the program.
#pragma once

#include <string>

// UTF-8. In the credits a line starting with a tab is a heading, one starting
// with a carriage return a sub-heading.
std::string AboutTitle();
std::string AboutCredits();
