// The about box's title and credits, kept scrambled in the program.
#include "options/AboutTexts.h"

#include "options/ScrambledText.h"

#ifndef QUELLORIN_VERSION
#error "QUELLORIN_VERSION comes from the build"
#endif

namespace
{
// Scramble runs at compile time, so only the scrambled form is stored; the version text comes from
// the build definition checked above.
constexpr auto kTitle = Scramble("Quellorin 9750 - Version " QUELLORIN_VERSION, "q9Vr!Lm4-xK~p7e2");
// The build stops with this message when EndsOnlyAtItsEnd rejects the scrambled title.
static_assert(EndsOnlyAtItsEnd(kTitle), "choose another key for the title");

// CreditsTextImage reads the line prefixes: a tab makes a blue heading and a carriage return a
// bold sub-heading.
constexpr auto kCredits = Scramble("\tQuellorin 9750\n"
                                   "\rVersion " QUELLORIN_VERSION "\n"
                                   "Channel list editor for the Derari 9750 satellite receiver\n"
                                   "\n"
                                   "\tLicences\n"
                                   "See the README that comes with the program.\n"
                                   "\n"
                                   "\tBuilt on free software\n"
                                   "\rwxWidgets\n"
                                   "the cross-platform user interface (wxWindows Library Licence)\n"
                                   "\rGTK\n"
                                   "the toolkit it draws with on Linux (GNU LGPL)\n"
                                   "\rzlib\n"
                                   "compression of the receiver's channel database (zlib Licence)",
                                   "D3r@r1&Q9750#kEy");
static_assert(EndsOnlyAtItsEnd(kCredits), "choose another key for the credits");
} // namespace

std::string AboutTitle()
{
    // Each call unscrambles into a new string; no plain copy is kept here.
    return Unscramble(kTitle);
}

std::string AboutCredits()
{
    return Unscramble(kCredits);
}
