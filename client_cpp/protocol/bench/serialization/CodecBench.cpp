// Single values: our codecs against Protocol Buffers' coded streams, per value.
#include "protocol/serialization/Codecs.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <random>
#include <vector>

namespace {

using namespace Poker;
using google::protobuf::internal::WireFormatLite;

constexpr int kValues = 4096;

// Ids and amounts as they come: mostly small, some large.
std::vector<std::uint64_t> sampleIds()
{
    std::mt19937_64 random(42);
    std::vector<std::uint64_t> values(kValues);
    for (auto& v : values) {
        const int bits = static_cast<int>(random() % 40) + 1;
        v = random() >> (64 - bits);
    }
    return values;
}

std::vector<std::int64_t> sampleAmounts()
{
    std::vector<std::int64_t> values;
    for (std::uint64_t v : sampleIds())
        values.push_back((v & 1) ? -static_cast<std::int64_t>(v >> 1) : static_cast<std::int64_t>(v >> 1));
    return values;
}

void BM_VarUInt64_Encode(benchmark::State& state)
{
    const auto values = sampleIds();
    std::vector<std::uint8_t> buffer(kValues * 10);
    for (auto _ : state) {
        COutStream out(buffer.data(), static_cast<int>(buffer.size()), 677);
        for (std::uint64_t v : values)
            codec::VarUInt<std::uint64_t>::write(out, v);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_VarUInt64_Encode);

void BM_VarUInt64_Encode_Protobuf(benchmark::State& state)
{
    const auto values = sampleIds();
    std::vector<std::uint8_t> buffer(kValues * 10);
    for (auto _ : state) {
        std::uint8_t* p = buffer.data();
        for (std::uint64_t v : values)
            p = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(v, p);
        benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_VarUInt64_Encode_Protobuf);

std::vector<std::uint8_t> encodedIds(std::size_t& size)
{
    const auto values = sampleIds();
    std::vector<std::uint8_t> buffer(kValues * 10);
    COutStream out(buffer.data(), static_cast<int>(buffer.size()), 677);
    for (std::uint64_t v : values)
        codec::VarUInt<std::uint64_t>::write(out, v);
    size = out.byteCount();
    return buffer;
}

void BM_VarUInt64_Decode(benchmark::State& state)
{
    std::size_t size = 0;
    const auto buffer = encodedIds(size);
    for (auto _ : state) {
        CInStream in(buffer.data(), static_cast<int>(size), 677);
        std::uint64_t sum = 0;
        for (int i = 0; i < kValues; ++i) {
            std::uint64_t v = 0;
            codec::VarUInt<std::uint64_t>::read(in, v);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_VarUInt64_Decode);

void BM_VarUInt64_Decode_Protobuf(benchmark::State& state)
{
    std::size_t size = 0;
    const auto buffer = encodedIds(size);
    for (auto _ : state) {
        google::protobuf::io::CodedInputStream in(buffer.data(), static_cast<int>(size));
        std::uint64_t sum = 0;
        for (int i = 0; i < kValues; ++i) {
            std::uint64_t v = 0;
            in.ReadVarint64(&v);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_VarUInt64_Decode_Protobuf);

void BM_PackedInt64_Encode(benchmark::State& state)
{
    const auto values = sampleAmounts();
    std::vector<std::uint8_t> buffer(kValues * 10);
    for (auto _ : state) {
        COutStream out(buffer.data(), static_cast<int>(buffer.size()), 677);
        for (std::int64_t v : values)
            codec::Packed64::write(out, v);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_PackedInt64_Encode);

// The nearest protobuf form of a signed amount: ZigZag and var-int (sint64).
void BM_SInt64_Encode_Protobuf(benchmark::State& state)
{
    const auto values = sampleAmounts();
    std::vector<std::uint8_t> buffer(kValues * 10);
    for (auto _ : state) {
        std::uint8_t* p = buffer.data();
        for (std::int64_t v : values)
            p = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(WireFormatLite::ZigZagEncode64(v), p);
        benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_SInt64_Encode_Protobuf);

void BM_PackedInt64_Decode(benchmark::State& state)
{
    const auto values = sampleAmounts();
    std::vector<std::uint8_t> buffer(kValues * 10);
    COutStream out(buffer.data(), static_cast<int>(buffer.size()), 677);
    for (std::int64_t v : values)
        codec::Packed64::write(out, v);
    const auto size = static_cast<int>(out.byteCount());
    for (auto _ : state) {
        CInStream in(buffer.data(), size, 677);
        std::int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) {
            std::int64_t v = 0;
            codec::Packed64::read(in, v);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_PackedInt64_Decode);

void BM_SInt64_Decode_Protobuf(benchmark::State& state)
{
    const auto values = sampleAmounts();
    std::vector<std::uint8_t> buffer(kValues * 10);
    std::uint8_t* end = buffer.data();
    for (std::int64_t v : values)
        end = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(WireFormatLite::ZigZagEncode64(v), end);
    const auto size = static_cast<int>(end - buffer.data());
    for (auto _ : state) {
        google::protobuf::io::CodedInputStream in(buffer.data(), size);
        std::int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) {
            std::uint64_t z = 0;
            in.ReadVarint64(&z);
            sum += WireFormatLite::ZigZagDecode64(z);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_SInt64_Decode_Protobuf);

} // namespace
