// Texts the program keeps scrambled: each stored byte is the text's byte plus
// a key character, byte i taking key character i mod 16.
#pragma once

#include <cstddef>
#include <string>

inline constexpr std::size_t kScrambleKeyLength = 16;

// A scrambled text of N - 1 bytes and its zero terminator, with its key.
template <std::size_t N> struct CScrambledText
{
    unsigned char bytes[N];
    char key[kScrambleKeyLength + 1];
};

// Scrambles a text while the program is compiled, so that only the scrambled
// bytes are stored. `key` is 16 printable characters.
template <std::size_t N>
constexpr CScrambledText<N> Scramble(const char (&text)[N],
                                     const char (&key)[kScrambleKeyLength + 1])
{
    CScrambledText<N> scrambled{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        scrambled.bytes[i] =
            static_cast<unsigned char>(static_cast<unsigned char>(text[i]) +
                                       static_cast<unsigned char>(key[i % kScrambleKeyLength]));
    scrambled.bytes[N - 1] = 0;
    for (std::size_t i = 0; i <= kScrambleKeyLength; ++i)
        scrambled.key[i] = key[i];
    return scrambled;
}

// True when no scrambled byte but the last is zero: the stored text must not
// end early. Checked where each text is defined.
template <std::size_t N> constexpr bool EndsOnlyAtItsEnd(const CScrambledText<N>& scrambled)
{
    for (std::size_t i = 0; i + 1 < N; ++i)
    {
        if (scrambled.bytes[i] == 0)
            return false;
    }
    return scrambled.bytes[N - 1] == 0;
}

// The stored text up to its zero byte (at most `size` bytes), each byte less
// its key character, modulo 256.
std::string Unscramble(const unsigned char* stored, std::size_t size, const char* key);

template <std::size_t N> std::string Unscramble(const CScrambledText<N>& scrambled)
{
    return Unscramble(scrambled.bytes, N, scrambled.key);
}
