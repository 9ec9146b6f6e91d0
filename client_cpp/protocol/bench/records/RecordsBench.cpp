// Throughput of the table descriptor's wire form and of money texts.
#include "protocol/money/CCurrencyExchangeRateInfo.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/CCurrencyInfoSourceRef.h"
#include "protocol/money/ICurrencyInfoSource.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Poker;

namespace {

constexpr int kTables = 5000;

std::vector<CTableInfo> makeTables()
{
    std::vector<CTableInfo> tables(kTables);
    for (int i = 0; i < kTables; ++i) {
        CTableInfo& t = tables[static_cast<std::size_t>(i)];
        t.tableId = 1000000 + static_cast<std::uint64_t>(i);
        t.name = (std::string("Table ") + std::to_string(i)).c_str();
        t.gameType = (i % 3 == 0) ? 'O' : 'H';
        t.smallBlind = 50 * (i % 20 + 1);
        t.bigBlind = 2 * t.smallBlind;
        t.moneyType = 'R';
        t.maxPlayers = 6 + i % 4;
        t.creatorId = static_cast<std::uint64_t>(i) * 7919;
        t.minBuyinAmount = 40 * t.bigBlind;
        t.maxBuyinAmount = 200 * t.bigBlind;
        t.fixedRakePart = 0.05;
        t.numPlayers = static_cast<std::uint64_t>(i % 9);
        t.minCash = 1000 + i;
        t.maxCash = 500000 + i;
        t.avgCash = 25000 + i;
        t.averagePot = 3000 + i;
        t.gameServerId = 42;
        t.handsPerHour = 70;
        t.gactivities = {static_cast<std::uint64_t>(i % 5), 99};
        if (i % 4 == 0)
            t.setAttribute("pinToTop", "1");
        t.skillLimits = {{1, 6}};
    }
    return tables;
}

const std::vector<CTableInfo>& tables()
{
    static const std::vector<CTableInfo> all = makeTables();
    return all;
}

std::string encodeAll(std::uint32_t version)
{
    COutStream out(static_cast<int>(version));
    for (const auto& t : tables())
        t.write(out);
    return std::string(out.bytes());
}

void BM_TableInfoEncode(benchmark::State& state)
{
    const auto version = static_cast<std::uint32_t>(state.range(0));
    const std::string reference = encodeAll(version);
    std::string buffer(reference.size(), '\0');
    for (auto _ : state) {
        COutStream out(buffer.data(), static_cast<int>(buffer.size()), static_cast<int>(version));
        for (const auto& t : tables())
            t.write(out);
        benchmark::DoNotOptimize(out.byteCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reference.size()));
    state.counters["bytes/table"] = static_cast<double>(reference.size()) / kTables;
}

void BM_TableInfoSize(benchmark::State& state)
{
    const auto version = static_cast<std::uint32_t>(state.range(0));
    const std::size_t bytes = encodeAll(version).size();
    for (auto _ : state) {
        std::uint64_t total = 0;
        for (const auto& t : tables())
            total += t.size(version);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_TableInfoDecode(benchmark::State& state)
{
    const auto version = static_cast<std::uint32_t>(state.range(0));
    const std::string bytes = encodeAll(version);
    std::vector<CTableInfo> into(kTables);
    for (auto _ : state) {
        CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(version));
        for (auto& t : into)
            t.read(in);
        benchmark::DoNotOptimize(in.byteCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_TableInfoEncode)->Arg(677)->Arg(458)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableInfoSize)->Arg(677)->Arg(458)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableInfoDecode)->Arg(677)->Arg(458)->Unit(benchmark::kMillisecond);

// One currency with cents, grouping and a format, as the data model's source would answer.
class BenchSource : public ICurrencyInfoSource {
public:
    BenchSource()
    {
        m_info.id = 1;
        m_info.moneyType = 'R';
        m_info.precision = 2;
        m_info.precisionForShow = 2;
        m_info.digitGroupSeparator = ",";
        m_info.digitGroupingType = 'A';
        m_info.format = "$%1";
    }
    bool getCurrencyInfoById(CCurrencyInfo& info, std::uint64_t) override
    {
        info = m_info;
        return true;
    }
    bool getCurrencyInfo(CCurrencyInfo& info, std::int32_t moneyType, const ILocaleContext&, bool, bool) override
    {
        if (moneyType != m_info.moneyType)
            return false;
        info = m_info;
        return true;
    }
    bool getExchangeRate(CCurrencyExchangeRateInfo&, std::int32_t, std::int32_t) override { return false; }

private:
    CCurrencyInfo m_info;
};

void BM_FormatMoney(benchmark::State& state)
{
    static BenchSource source;
    CCurrencyInfoSourceRef::setSource(&source);
    Funds amount = 123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatMoney(amount, 'R'));
        amount += 7;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

BENCHMARK(BM_FormatMoney)->Iterations(1000000)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
