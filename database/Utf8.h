// UTF-8 and Windows-1252 helpers for the names stored in the receiver's records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Decodes `size` bytes as UTF-8 into valid UTF-8: every invalid or
// truncated sequence becomes U+FFFD, so a damaged name never stops a load.
std::string DecodeUtf8Lossy(const uint8_t* data, size_t size);

// Number of code points in valid UTF-8 text.
size_t Utf8Length(const std::string& text);

// The first `count` code points of valid UTF-8 text.
std::string Utf8Prefix(const std::string& text, size_t count);

// Drops the last code point of valid UTF-8 text (nothing when empty).
void Utf8DropLast(std::string& text);

// Windows code page 1252 to UTF-8; the five unassigned bytes map to the C1
// control characters as Windows does.
std::string DecodeCp1252(const uint8_t* data, size_t size);

// UTF-8 to Windows code page 1252; false when a character has no byte there.
bool EncodeCp1252(const std::string& utf8, std::string& out);
