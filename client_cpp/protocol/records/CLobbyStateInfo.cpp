#include "protocol/records/CLobbyStateInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

#include <tuple>

namespace Poker {

namespace {

using R = CLobbyStateInfo;
using F = rec::FieldsOf<R>;

auto comparedFields(const R& r)
{
    return std::tie(r.chatDisabled, r.softPaused, r.numSessions, r.loggedInSessions, r.activePlayers, r.activeTables,
                    r.activeTournaments, r.tablesEffective, r.tablesNonEmpty, r.sessionsEffective,
                    r.playingPlayersEffective, r.jackpots, r.nonSeatedPlayers);
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CLobbyState";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::chatDisabled, rec::Bool8>("chatDisabled"),
        F::field<&R::softPaused, rec::Bool8>("softPaused"),
        F::field<&R::upTime, rec::Raw>("upTime"),
        F::field<&R::numSessions, rec::Raw>("numSessions"),
        F::field<&R::loggedInSessions, rec::Raw>("loggedInSessions"),
        F::field<&R::activePlayers, rec::Raw>("activePlayers"),
        F::field<&R::activeTables, rec::Raw>("activeTables"),
        F::field<&R::activeTournaments, rec::Raw>("activeTournaments"),
        F::field<&R::tablesEffective, rec::Raw>("tablesEffective"),
        F::field<&R::tablesNonEmpty, rec::Raw>("tablesNonEmpty"),
        F::field<&R::sessionsEffective, rec::Raw>("sessionsEffective"),
        F::field<&R::playingPlayersEffective, rec::Raw>("playingPlayersEffective"),
        F::field<&R::jackpots, rec::List<rec::Nested, rec::CountVarU32>>("jackpots"),
        F::field<&R::nonSeatedPlayers, rec::Raw, rec::zero>("nonSeatedPlayers", rec::from(664)),
    };
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

bool operator==(const CLobbyStateInfo& a, const CLobbyStateInfo& b) { return comparedFields(a) == comparedFields(b); }

void CLobbyStateInfo::addJackpot(std::int32_t moneyType, std::int32_t jackpotType, Funds amount)
{
    jackpots.emplace_back(jackpotType, moneyType, amount);
}

Funds CLobbyStateInfo::findJackpotAmount(std::int32_t moneyType, std::int32_t jackpotType) const
{
    for (const auto& j : jackpots)
        if (j.mt == moneyType && j.jt == jackpotType)
            return j.a;
    return 0;
}

vex::base::CStringUtf8 R::toString(std::uint32_t pv) const
{
    vex::base::CStringUtf8 out(256);
    out.append("CLobbyStateInfo( ");
    // The flags and counters print as their wire labels; the jackpots and the late counter follow.
    rec::appendFieldsText<R>(std::span<const rec::Field<R>>(RecordSchema<R>::kFields, 12), *this, out, pv);
    out.append(", jackpots=[");
    for (const auto& j : jackpots)
        out.append(j.toString(pv)).append(',');
    out.append("], nonSeatedPlayers=").append(nonSeatedPlayers).append(" )");
    return out;
}

} // namespace Poker
