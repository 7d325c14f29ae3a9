// The zlib format of the file's stream (RFC 1950: a two-byte header, the
// deflate data, the Adler-32 of what it holds), read and written with the
// same checks and bytes as zlib's uncompress and compress2, its checksum
// taken with our faster Adler32.
#pragma once

#include <cstddef>
#include <cstdint>

// Inflates `stream` into `out` (room for `capacity` bytes) and returns the
// length it holds. False when the stream is damaged, incomplete, needs a
// dictionary, holds more than `capacity` or its checksum does not match:
// where uncompress would not give Z_OK.
bool InflateZlib(const uint8_t* stream, size_t streamSize, uint8_t* out, size_t capacity, size_t& length);

// Deflates `data` at `level` into `out` (room for `capacity` bytes) as
// compress2 does, byte for byte; false when it does not fit.
bool DeflateZlib(const uint8_t* data, size_t size, int level, uint8_t* out, size_t capacity, size_t& packed);
