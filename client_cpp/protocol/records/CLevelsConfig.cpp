#include "protocol/records/CLevelsConfig.h"

#include "base/Exceptions.h"
#include "protocol/records/RowCodec.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

#include <algorithm>
#include <limits>

namespace Poker {

namespace {

using R = CLevelsConfig;
using F = rec::FieldsOf<R>;

// The built-in "Default" table as (base stake, ante).
constexpr CLevelsConfig::Level kDefaultLevels[] = {
    {100, 0}, {150, 0}, {250, 0}, {400, 0}, {600, 0}, {1000, 100}, {1500, 100}, {2500, 200},
    {4000, 400}, {6000, 600}, {10000, 1000}, {15000, 1500}, {25000, 2500}, {40000, 4000},
    {60000, 6000}, {100000, 10000}, {150000, 15000}, {250000, 25000}, {400000, 40000},
    {600000, 60000}, {1000000, 100000}, {1500000, 150000}, {2500000, 250000}, {4000000, 400000},
    {6000000, 600000}, {10000000, 1000000}, {15000000, 1500000}, {25000000, 2500000},
    {40000000, 4000000}, {60000000, 6000000}, {100000000, 10000000},
};

using L = CLevelsConfig::Level;
using FL = rec::FieldsOf<L>;
constexpr rec::Field<L> kLevelFields[] = {
    FL::field<&L::baseStake, rec::Packed>("baseStake"),
    FL::field<&L::ante, rec::Packed>("ante"),
};

using LevelCodec = rec::RowCodec<L, kLevelFields>;

using T = CLevelsConfig::LevelTable;
using FT = rec::FieldsOf<T>;
constexpr rec::Field<T> kTableFields[] = {
    FT::field<&T::name, rec::Text>("name"),
    FT::field<&T::levels, rec::List<LevelCodec, rec::CountU32>>("levels"),
};

struct TableCodec {
    static void check(const T& t) { rec::Counted<rec::CountU32>::check(t.levels); }
    static void write(COutStream& out, const T& t) { rec::writeFields<T>(kTableFields, t, out); }
    static void read(CInStream& in, T& t) { rec::readFields<T>(kTableFields, t, in); }
    static std::uint64_t size(const T& t, std::uint32_t pv) { return rec::sizeFields<T>(kTableFields, t, pv); }
};

// Every count is checked before the first byte goes out.
struct Tables : rec::List<TableCodec, rec::CountU32> {
    static void check(const std::vector<T>& tables)
    {
        rec::Counted<rec::CountU32>::check(tables);
        for (const auto& t : tables)
            TableCodec::check(t);
    }
};

bool carriesTables(const R& r) { return r.mode != 2; }

constexpr Funds kFundsMax = std::numeric_limits<Funds>::max();

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "LevelsConfig";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::mode, rec::I8, 1>("mode", rec::from(256)),
        // Without a mode byte on the wire a reader always expects the tables, so they are
        // written whatever the mode.
        F::field<&R::levelTables, Tables>("levelTables", rec::below(256)),
        F::field<&R::levelTables, Tables>("levelTables", rec::from(256)).onlyIf(&carriesTables),
    };
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

CLevelsConfig::CLevelsConfig(std::int32_t modeIn) : mode(modeIn) { setDefaultTables(); }

void CLevelsConfig::setDefaultTables()
{
    levelTables.clear();
    levelTables.push_back({"Default", {std::begin(kDefaultLevels), std::end(kDefaultLevels)}});
}

vex::base::CStringUtf8 CLevelsConfig::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out("CLevelsConfig( ");
    if (mode == 1)
        out.append("numberOfLevelTables=").appendUInt64(levelTables.size());
    out.append(")");
    return out;
}

std::vector<CLevelsConfig::Level> CLevelsConfig::findLevels(const vex::base::CStringUtf8& tableName) const
{
    auto named = [&](const char* name) {
        return std::find_if(levelTables.begin(), levelTables.end(), [&](const LevelTable& t) { return t.name == name; });
    };
    auto it = std::find_if(levelTables.begin(), levelTables.end(),
                           [&](const LevelTable& t) { return t.name == tableName; });
    if (it == levelTables.end())
        it = named("Default");
    return it == levelTables.end() ? std::vector<Level>{} : it->levels;
}

CLevelsConfig::Level CLevelsConfig::levelStakes(std::uint32_t index, const vex::base::CStringUtf8& tableName,
                                                bool allInAsAmount) const
{
    const std::vector<Level> levels = findLevels(tableName);
    if (levels.empty())
        throw vex::base::ELogicError(
            "CLevelsConfig::levelStakes: No level table with the name 'Default' has been found.");
    Level level = levels[std::min<std::size_t>(index, levels.size() - 1)];
    if (allInAsAmount) {
        if (level.baseStake == -1)
            level.baseStake = kAllInAmount;
        if (level.ante == -1)
            level.ante = kAllInAmount;
    }
    return level;
}

Funds geometricBlind(Funds startingBlind, std::uint32_t coeff, std::uint32_t level) noexcept
{
    Funds blind = startingBlind;
    for (std::uint32_t i = 0; i < level && blind != 0; ++i) {
        if (coeff != 0 && (blind > kFundsMax / static_cast<Funds>(coeff) || blind < -kFundsMax / static_cast<Funds>(coeff)))
            return blind > 0 ? kFundsMax : -kFundsMax;
        blind *= static_cast<Funds>(coeff);
    }
    return blind;
}

std::uint32_t geometricLevelCount(Funds startingBlind, std::uint32_t coeff, Funds totalChips) noexcept
{
    if (startingBlind <= 0 || coeff <= 1 || startingBlind >= totalChips)
        return 0;
    std::uint32_t count = 1;
    Funds blind = startingBlind;
    while (blind < totalChips) {
        // A blind that would pass the 64-bit limit reaches any chip count: it is the last level.
        blind = blind > kFundsMax / static_cast<Funds>(coeff) ? kFundsMax : blind * static_cast<Funds>(coeff);
        ++count;
    }
    return count;
}

std::uint32_t CLevelsConfig::tournamentLevelCount(const TournamentBlindStructure& t) const
{
    if (t.startingBlindAmount == 0 && t.blindIncreaseCoeff == 0)
        return static_cast<std::uint32_t>(findLevels(t.levelTableName).size());
    return geometricLevelCount(t.startingBlindAmount, t.blindIncreaseCoeff, t.totalChips);
}

CLevelsConfig::Level CLevelsConfig::tournamentLevelStakes(std::uint32_t index, const TournamentBlindStructure& t,
                                                          bool allInAsAmount) const
{
    if (t.startingBlindAmount == 0 && t.blindIncreaseCoeff == 0)
        return levelStakes(index, t.levelTableName, allInAsAmount);
    const std::uint32_t count = geometricLevelCount(t.startingBlindAmount, t.blindIncreaseCoeff, t.totalChips);
    if (count == 0)
        return {}; // a structure without levels has no stakes
    const Funds blind = geometricBlind(t.startingBlindAmount, t.blindIncreaseCoeff, std::min(index, count - 1));
    // The server halves the blind in single precision; the small blind follows it exactly.
    const float half = static_cast<float>(blind) * 0.5f;
    return {static_cast<Funds>(half), 0};
}

} // namespace Poker
