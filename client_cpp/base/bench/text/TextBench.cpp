// Throughput of text construction (with UTF-8 validation), appends, number texts and CRC-32.
#include "base/CCrc32.h"
#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"
#include "base/Format.h"
#include "base/Utf8Tables.h"

#include <benchmark/benchmark.h>

#include <string>

using vex::base::CStringUtf8;

namespace {

std::string mixedText(std::size_t bytes)
{
    const std::string unit = "Player name \xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1 42; ";
    std::string text;
    while (text.size() + unit.size() <= bytes) text += unit;
    text.append(bytes - text.size(), 'x');
    return text;
}

void BM_ConstructValidated(benchmark::State& state)
{
    const std::string source = mixedText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        CStringUtf8 text(source.c_str());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ConstructValidated)->Arg(16)->Arg(256)->Arg(64 * 1024);

std::string asciiText(std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes) text += "Player name 42 raised to 1250; ";
    text.resize(bytes);
    return text;
}

// The byte-at-a-time validation that the block-wise one replaced; kept here only as the
// baseline of the comparison below.
void byteAtATimeValidate(const char* data, std::size_t length)
{
    const char* q = data;
    const char* last = data + length;
    while (q < last) q += vex::base::detail::checkedUtf8Sequence(q, static_cast<std::size_t>(last - q));
}

// Validation alone: arg 0 is the size, arg 1 picks ASCII (1) or mixed text (0).
template <void (*Validate)(const char*, std::size_t)>
void validation(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string source = state.range(1) ? asciiText(size) : mixedText(size);
    for (auto _ : state) {
        Validate(source.data(), source.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
void BM_Validate_Blocks(benchmark::State& state) { validation<vex::base::detail::validateUtf8>(state); }
void BM_Validate_ByteAtATime(benchmark::State& state) { validation<byteAtATimeValidate>(state); }
BENCHMARK(BM_Validate_Blocks)->ArgsProduct({{16, 256, 64 * 1024}, {1, 0}});
BENCHMARK(BM_Validate_ByteAtATime)->ArgsProduct({{16, 256, 64 * 1024}, {1, 0}});

void BM_AppendGrowth(benchmark::State& state)
{
    for (auto _ : state) {
        CStringUtf8 text;
        for (int i = 0; i < 1000; ++i) text.append("field=").append(i).append(';');
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_AppendGrowth);

void BM_Format(benchmark::State& state)
{
    const CStringUtf8 name("table \xC3\xA9t\xC3\xA9");
    for (auto _ : state) {
        CStringUtf8 text = vex::base::format("write: msgType=%1, length=%2, name=%3", 669, 123456u, name);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_Format);

void BM_NumberRoundTrip(benchmark::State& state)
{
    std::int32_t value = 1;
    for (auto _ : state) {
        value = CStringUtf8::fromInt32(value * 7 + 1).toInt32() % 1000003;
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_NumberRoundTrip);

void BM_Crc32(benchmark::State& state)
{
    const std::string source = mixedText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(vex::base::CCrc32::compute(source.data(), source.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(16)->Arg(64 * 1024);

void BM_StringHash(benchmark::State& state)
{
    const CStringUtf8 key("Vex.Logging.Appender.RollupFile");
    for (auto _ : state) benchmark::DoNotOptimize(vex::base::CStringUtf8Hash()(key));
}
BENCHMARK(BM_StringHash);

} // namespace

BENCHMARK_MAIN();
