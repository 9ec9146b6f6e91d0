#include "protocol/gamestates/CBaccaratClientGameState.h"

#include "protocol/cards/CardText.h"
#include "protocol/gamestates/CasinoWire.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/serialization/RecordHolderMakers.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using D = CBaccaratClientGameState::BetTypeDetails;
using DF = rec::FieldsOf<D>;
using S = CBaccaratClientGameState;
using SF = rec::FieldsOf<S>;
using Bets = gs::ReplacedMap<rec::Packed, rec::VarU32, rec::CountVarU32>;

constexpr rec::Field<D> kDetailFields[] = {
    DF::field<&D::m_kd, rec::Raw>("kd"),
    DF::field<&D::m_kv, rec::Raw>("kv"),
    DF::field<&D::m_min, rec::Packed>("min"),
    DF::field<&D::m_max, rec::Packed>("max"),
    DF::field<&D::m_totalBet, rec::Packed>("totalBet"),
    DF::field<&D::m_totalWin, rec::Packed>("totalWin"),
    DF::field<&D::m_isWin, rec::Bool8>("isWin"),
    DF::field<&D::m_playerBet, rec::Packed>("playerBet"),
    DF::field<&D::m_bets, Bets>("bets"),
};

constexpr rec::Field<S> kFields[] = {
    SF::field<&S::m_player, rec::Nested>("player"),
    SF::field<&S::m_banker, rec::Nested>("banker"),
    SF::field<&S::m_playerNumberOfPoints, gs::ZigZag32>("playerNumberOfPoints"),
    SF::field<&S::m_bankerNumberOfPoints, gs::ZigZag32>("bankerNumberOfPoints"),
    gs::seatCash<S>(),
    gs::seatBet<S>(),
    SF::field<&S::m_won, rec::Packed>("won"),
    SF::field<&S::m_betMap, gs::BetMap>("betMap"),
    SF::field<&S::m_mainRoad, gs::VarList<rec::Nested>>("mainRoad"),
    SF::field<&S::m_possibleBetTypes, gs::VarList<rec::VarU32>>("possibleBetTypes"),
    SF::field<&S::m_possibleBetAmounts, gs::VarList<rec::Packed>>("possibleBetAmounts"),
    SF::field<&S::m_dealState, gs::ZigZag32, rec::zero>("dealState", rec::from(S::kDealStateVersion)),
};

} // namespace

void D::write(COutStream& out) const { rec::writeFields<D>(kDetailFields, *this, out); }
void D::read(CInStream& in) { rec::readFields<D>(kDetailFields, *this, in); }
std::uint64_t D::size(std::uint32_t pv) const { return rec::sizeFields<D>(kDetailFields, *this, pv); }

CStringUtf8 D::toString(std::uint32_t) const
{
    return gs::betTypeDetailsText(*this, "kd=", m_kd, ", kv=", m_kv, "])");
}

const CClientGameStateBase::OwnPart* CBaccaratClientGameState::ownPart() const
{
    return &gs::OwnPartOf<S, kFields>::kPart;
}

std::unique_ptr<CClientGameStateBase> CBaccaratClientGameState::clone() const
{
    return std::make_unique<CBaccaratClientGameState>(*this);
}

CStringUtf8 CBaccaratClientGameState::toString(std::uint32_t pv) const
{
    CStringUtf8 out(1024);
    appendHeader(out, "CBaccaratClientGameState");
    out.append("player=").append(cardsSetToText(m_player)).append("  banker=").append(cardsSetToText(m_banker));
    appendActionsIdsAndPause(out);
    out.append("mainRoad=[");
    for (const auto& item : m_mainRoad)
        out.append(item.toString(pv)).append(',');
    out.append("]\n");
    appendPossibleBets(out, &gs::baccaratBetTypeKey);
    appendBetMap(out, m_betMap, &gs::baccaratBetTypeKey, pv);
    out.append("playerNumberOfPoints=").append(m_playerNumberOfPoints);
    out.append("   bankerNumberOfPoints=").append(m_bankerNumberOfPoints).append('\n');
    out.append("dealState=").append(m_dealState).append('\n');
    return out;
}

template struct OneHolderMaker<CBaccaratClientGameState>;

} // namespace Poker
