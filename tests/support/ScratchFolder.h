// A fresh folder of the test's own under the system's temporary folder, on
// every platform; its name comes back as UTF-8, as the core takes names.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

inline std::string MakeScratchFolder(const std::string& prefix)
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const std::filesystem::path candidate =
            temp / (prefix + "-" + std::to_string(random() % 1000000000));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error))
            return candidate.u8string();
    }
    throw std::runtime_error("cannot create a scratch folder");
}
