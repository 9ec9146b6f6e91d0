#include "protocol/records/CPrizeConfig.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using R = CPrizeConfig;
using F = rec::FieldsOf<R>;
using P = CPrizeConfig::PrizeTable;
using FP = rec::FieldsOf<P>;

struct RangeCodec {
    static void write(COutStream& out, const CPrizeConfig::Range& r)
    {
        rec::Raw::write(out, r.first);
        rec::Raw::write(out, r.second);
    }
    static void read(CInStream& in, CPrizeConfig::Range& r)
    {
        rec::Raw::read(in, r.first);
        rec::Raw::read(in, r.second);
    }
    static std::uint64_t size(const CPrizeConfig::Range&, std::uint32_t) noexcept { return 8; }
};

using Int32s = rec::List<rec::Raw, rec::CountU32>;
using Ranges = rec::List<RangeCodec, rec::CountU32>;
using Row = rec::List<rec::Raw, rec::CountU32>;

// Rows of shares: every row's count is checked with the list's own before anything is written.
struct Rows : rec::List<Row, rec::CountU32> {
    static void check(const std::vector<std::vector<double>>& rows)
    {
        rec::Counted<rec::CountU32>::check(rows);
        for (const auto& row : rows)
            rec::Counted<rec::CountU32>::check(row);
    }
};

constexpr rec::Field<P> kTableFields[] = {
    FP::field<&P::tournamentTypes, Int32s>("tournamentTypes"),
    FP::field<&P::placeRanges, Ranges>("placeRanges"),
    FP::field<&P::sizeRanges, Ranges>("sizeRanges"),
    FP::field<&P::shares, Rows>("shares"),
};

// The map of tables: a u32 count, then name and table in name order. Read empties the map
// and keeps the first table of every name.
struct Tables : rec::Counted<rec::CountU32> {
    using Map = std::map<vex::base::CStringUtf8, P>;
    static void check(const Map& m)
    {
        Counted::check(m);
        for (const auto& [name, table] : m)
            rec::checkFields<P>(kTableFields, table, 0xFFFFFFFFu);
    }
    static void write(COutStream& out, const Map& m)
    {
        Tables::writeCount(out, m);
        for (const auto& [name, table] : m) {
            rec::Text::write(out, name);
            rec::writeFields<P>(kTableFields, table, out);
        }
    }
    static void read(CInStream& in, Map& m)
    {
        m.clear();
        const std::uint32_t n = Tables::readCount(in);
        for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
            vex::base::CStringUtf8 name;
            P table;
            rec::Text::read(in, name);
            rec::readFields<P>(kTableFields, table, in);
            m.try_emplace(std::move(name), std::move(table));
        }
    }
    static std::uint64_t size(const Map& m, std::uint32_t pv)
    {
        std::uint64_t total = Tables::countSize(m);
        for (const auto& [name, table] : m)
            total += rec::Text::size(name, pv) + rec::sizeFields<P>(kTableFields, table, pv);
        return total;
    }
};

bool carriesTables(const R& r) { return r.mode != 2; }

// The built-in "Default" table.
constexpr CPrizeConfig::Range kDefaultPlaces[] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 14},
    {15, 19}, {20, 29}, {30, 39}, {40, 49}, {50, 59}, {60, 69}, {70, 89}, {90, 109}, {110, 149}, {150, -1},
};
constexpr CPrizeConfig::Range kDefaultSizes[] = {
    {0, 3}, {4, 7}, {8, 20}, {21, 30}, {31, 50}, {51, 100}, {101, 200}, {201, 300},
    {301, 400}, {401, 500}, {501, 600}, {601, 800}, {801, 1000}, {1001, 1500}, {1501, -1},
};
// Shares per size range for the first place ranges; the rest of each row is 0.
const std::vector<double> kDefaultShares[] = {
    {1.0},
    {0.65, 0.35},
    {0.46, 0.29, 0.16, 0.09},
    {0.43, 0.24, 0.15, 0.1, 0.05, 0.03},
    {0.36, 0.21, 0.14, 0.11, 0.08, 0.05, 0.03, 0.02},
    {0.3, 0.2, 0.12, 0.0925, 0.075, 0.0625, 0.0525, 0.0425, 0.0325, 0.0225},
    {0.275, 0.17, 0.115, 0.085, 0.0725, 0.0575, 0.045, 0.03, 0.02, 0.015, 0.012, 0.011},
    {0.27, 0.165, 0.11, 0.08, 0.07, 0.055, 0.045, 0.03, 0.0175, 0.0125, 0.0095, 0.0075, 0.006},
    {0.25, 0.16, 0.105, 0.08, 0.07, 0.055, 0.045, 0.03, 0.0175, 0.0125, 0.0095, 0.0075, 0.005, 0.004},
    {0.25, 0.15, 0.1, 0.075, 0.065, 0.055, 0.045, 0.03, 0.0175, 0.0125, 0.0095, 0.0075, 0.005, 0.0035, 0.003},
    {0.25, 0.15, 0.095, 0.07, 0.06, 0.05, 0.04, 0.03, 0.0175, 0.0125, 0.0095, 0.0075, 0.005, 0.0035, 0.003, 0.0025},
    {0.25, 0.145, 0.0925, 0.0675, 0.0575, 0.0475, 0.0375, 0.0275, 0.0175, 0.0125, 0.0095, 0.0075, 0.005, 0.0035,
     0.003, 0.0025, 0.002},
    {0.25, 0.14, 0.09, 0.065, 0.055, 0.045, 0.035, 0.025, 0.015, 0.01, 0.009, 0.007, 0.005, 0.0035, 0.003, 0.0025,
     0.002, 0.0015},
    {0.25, 0.14, 0.085, 0.065, 0.0525, 0.0425, 0.0325, 0.0225, 0.015, 0.01, 0.0085, 0.0065, 0.0045, 0.0035, 0.003,
     0.0025, 0.002, 0.0015, 0.00125},
    {0.23, 0.13, 0.08, 0.06, 0.0525, 0.0425, 0.0325, 0.0225, 0.015, 0.01, 0.0085, 0.0065, 0.0045, 0.0035, 0.003,
     0.0025, 0.002, 0.0015, 0.00125, 0.001},
};

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "PrizeConfig";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::mode, rec::I8, 1>("mode", rec::from(256)),
        // Without a mode byte on the wire a reader always expects the tables, so they are
        // written whatever the mode.
        F::field<&R::prizeTables, Tables>("prizeTables", rec::below(256)),
        F::field<&R::prizeTables, Tables>("prizeTables", rec::from(256)).onlyIf(&carriesTables),
    };
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

CPrizeConfig::CPrizeConfig(std::int32_t modeIn) : mode(modeIn) { setDefaultTables(); }

void CPrizeConfig::setDefaultTables()
{
    prizeTables.clear();
    PrizeTable table;
    table.placeRanges.assign(std::begin(kDefaultPlaces), std::end(kDefaultPlaces));
    table.sizeRanges.assign(std::begin(kDefaultSizes), std::end(kDefaultSizes));
    for (const auto& shares : kDefaultShares) {
        auto& row = table.shares.emplace_back(shares);
        row.resize(std::size(kDefaultPlaces), 0.0);
    }
    prizeTables.emplace("Default", std::move(table));
}

vex::base::CStringUtf8 CPrizeConfig::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out("CPrizeConfig(");
    if (mode == 1) {
        for (const auto& [name, table] : prizeTables) {
            out.append("(").append(name);
            out.append(" placeRanges=").appendUInt64(table.placeRanges.size());
            out.append(", sizeRanges=").appendUInt64(table.sizeRanges.size());
            out.append(", tournamentTypes=").appendUInt64(table.tournamentTypes.size());
            out.append(")");
        }
    }
    out.append(")");
    return out;
}

} // namespace Poker
