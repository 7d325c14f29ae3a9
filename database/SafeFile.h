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
// missing); anything else that is not a regular file is refused. The
// file keeps its owner, group and mode; what could not be kept comes back
// as one sentence per item. Temporary files a killed save left beside the
// same file are removed first. Throws CFileException, and
// CFolderNotWritable when only the folder refuses the temporary file.
std::vector<std::string> WriteFileSafely(const std::string& path, const std::vector<uint8_t>& data);

// Overwrites the existing file `path` in place, for a folder that does not
// let a file be made beside it. Not safe against a crash: the caller keeps
// a backup first. Throws CFileException.
void WriteFileInPlace(const std::string& path, const std::vector<uint8_t>& data);

// The start of the temporary names of saves of the file called `name`
// (its last path part), short enough that the whole name fits in
// `maxName` bytes with the six characters that follow.
std::string TempNamePrefix(const std::string& name, size_t maxName);
// True when `entry` is a leftover temporary file of a save of `name`.
bool IsLeftoverOf(const std::string& entry, const std::string& name, size_t maxName);
