// Whole-file reads and writes that never leave a half-written file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads the whole file. Throws CFileException when it cannot be opened or
// read, and CArchiveException (cause 7) when it is larger than `maxSize`,
// which no channel database is.
std::vector<uint8_t> ReadWholeFile(const std::string& path, size_t maxSize);

// Writes `data` to a temporary file beside `path` and renames it over
// `path` only when everything was written, so a failure leaves the old
// file as it was. A link is written through to its target (created when
// missing); anything else that is not a regular file is refused. Throws
// CFileException.
void WriteFileSafely(const std::string& path, const std::vector<uint8_t>& data);
