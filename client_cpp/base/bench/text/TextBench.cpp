// Throughput of text construction (with UTF-8 validation), appends, number texts and CRC-32.
#include "base/CCrc32.h"
#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"
#include "base/Format.h"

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
