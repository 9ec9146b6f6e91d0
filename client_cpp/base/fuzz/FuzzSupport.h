#pragma once

// Shared by the libFuzzer targets: seeds written by the project's own writers, and the
// text of an input.

#include "base/CStringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace vex::base::fuzz {

// When VEX_FUZZ_SEEDS names a folder, writes each seed there as a file (called from
// LLVMFuzzerInitialize, before libFuzzer reads the corpus folder).
inline void writeSeedsIfAsked(const std::vector<std::string>& seeds)
{
    const char* folder = std::getenv("VEX_FUZZ_SEEDS");
    if (folder == nullptr || *folder == 0)
        return;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream file(std::string(folder) + "/seed-" + std::to_string(i), std::ios::binary);
        file.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
    }
}

// The input as a text, or nothing when it is not UTF-8 (the texts of the program always are).
inline bool textOf(const std::uint8_t* data, std::size_t size, CStringUtf8& text)
{
    try {
        const auto* p = reinterpret_cast<const char*>(data);
        text = CStringUtf8(p, p + size);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vex::base::fuzz
