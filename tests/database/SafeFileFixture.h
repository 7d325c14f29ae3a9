// The scratch folder of the safe file tests, on every platform.
#pragma once

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

// Base fixture of the safe file tests: each test gets a fresh scratch folder in dir, and TearDown
// removes it with whatever the test left inside.
class SafeFile : public ::testing::Test
{
protected:
    // MakeScratchFolder gives a UTF-8 string, and u8path keeps a folder name beyond ASCII intact
    // on every platform.
    void SetUp() override { dir = fs::u8path(MakeScratchFolder("quellorin-safefile")); }
    void TearDown() override { fs::remove_all(dir); }

    // Names as the core takes them: UTF-8.
    static std::string Name(const fs::path& p) { return p.u8string(); }
    static std::string Contents(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        // Reads in binary mode so no line endings are changed; a file that cannot be opened reads
        // as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const fs::path& p, const std::string& text)
    {
        // The stream is a temporary, so it is closed and the bytes are flushed at the end of this
        // statement, before the caller reads the file.
        std::ofstream(p, std::ios::binary) << text;
    }
    size_t EntriesInDir() const
    {
        // Counts only the entries directly inside dir, not recursively; tests use it to prove that
        // no temporary file or half-made backup stayed behind.
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    // Set by SetUp; the SafeSave fixture puts its backup folder under it, so TearDown removes that
    // too.
    fs::path dir;
};
