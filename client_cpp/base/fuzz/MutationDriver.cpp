// A small stand-in for libFuzzer where clang is missing: the target's own seeds, mutated at
// random (bytes flipped, inserted, dropped, cut, spliced) for a fixed time. A sanitizer report
// ends the program like a libFuzzer finding; the input is kept in <work folder>/crash.
// Usage: <program> <seconds> <work folder>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" void __sanitizer_set_death_callback(void (*callback)());

namespace {
const std::string* g_current = nullptr;
std::filesystem::path g_crash;

// Called by the sanitizer before it ends the program: keep the input that did it.
void keepInput()
{
    if (g_current == nullptr)
        return;
    std::ofstream file(g_crash, std::ios::binary | std::ios::trunc);
    file.write(g_current->data(), static_cast<std::streamsize>(g_current->size()));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <seconds> <work folder>\n", argv[0]);
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    const std::filesystem::path work(argv[2]);
    std::filesystem::create_directories(work / "seeds");
    setenv("VEX_FUZZ_SEEDS", (work / "seeds").c_str(), 1);
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::string> pool;
    for (const auto& entry : std::filesystem::directory_iterator(work / "seeds")) {
        std::ifstream file(entry.path(), std::ios::binary);
        pool.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (pool.empty())
        pool.emplace_back();
    g_crash = work / "crash";
    __sanitizer_set_death_callback(&keepInput);
    std::mt19937_64 random(12345);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::uint64_t executions = 0;
    while (std::chrono::steady_clock::now() < end) {
        std::string input = pool[random() % pool.size()];
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = input.empty() ? 0 : random() % input.size();
            switch (random() % 6) {
            case 0: if (!input.empty()) input[at] = static_cast<char>(random()); break;
            case 1: input.insert(input.begin() + static_cast<long>(at), static_cast<char>(random())); break;
            case 2: if (!input.empty()) input.erase(at, 1 + random() % 4); break;
            case 3: input.resize(at); break;
            case 4: if (!input.empty()) input[at] = static_cast<char>(input[at] ^ (1 << (random() % 8))); break;
            default: input += pool[random() % pool.size()].substr(0, 16); break;
            }
        }
        g_current = &input;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        g_current = nullptr;
        ++executions;
        if (executions % 64 == 0 && pool.size() < 4096)
            pool.push_back(input);
    }
    std::printf("stat::number_of_executed_units: %llu\n", static_cast<unsigned long long>(executions));
    return 0;
}
