// Adler-32, the checksum of the file's header and of zlib's own trailer,
// with the result of zlib's adler32() and several times its speed: a load
// checks 1.2 MB with it, which with zlib's took a tenth of the load.
#pragma once

#include <cstddef>
#include <cstdint>

// The checksum of `size` bytes, continuing from `start` (1 for none yet).
uint32_t Adler32(const uint8_t* data, size_t size, uint32_t start = 1);
