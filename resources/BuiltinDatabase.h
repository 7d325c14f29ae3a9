// The complete channel database file that every new document starts from.
#pragma once

#include <cstddef>
#include <cstdint>

const uint8_t* BuiltinDatabaseData();
size_t BuiltinDatabaseSize();
