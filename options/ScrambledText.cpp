// Texts the program keeps scrambled.
#include "options/ScrambledText.h"

// Reverses Scramble: each byte minus key character i mod 16, stopping at the first zero byte or
// after size bytes.
std::string Unscramble(const unsigned char* stored, std::size_t size, const char* key)
{
    std::string text;
    for (std::size_t i = 0; i < size && stored[i] != 0; ++i)
        text.push_back(static_cast<char>(static_cast<unsigned char>(
            stored[i] - static_cast<unsigned char>(key[i % kScrambleKeyLength]))));
    return text;
}
