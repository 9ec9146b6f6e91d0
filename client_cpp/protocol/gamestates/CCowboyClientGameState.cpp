#include "protocol/gamestates/CCowboyClientGameState.h"

#include "protocol/cards/CardText.h"
#include "protocol/gamestates/CasinoWire.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/serialization/RecordHolderMakers.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using D = CCowboyClientGameState::BetTypeDetails;
using DF = rec::FieldsOf<D>;
using S = CCowboyClientGameState;
using SF = rec::FieldsOf<S>;
using Bets = gs::ReplacedMap<rec::Packed, rec::VarU32, rec::CountVarU32>;

// The Sic Bo order; the player's bet from 519, the last occurrence and the recent results from 520.
constexpr rec::Field<D> kDetailFields[] = {
    DF::field<&D::m_kd, rec::Raw>("kd"),
    DF::field<&D::m_kv, rec::Raw>("kv"),
    DF::field<&D::m_min, rec::Packed>("min"),
    DF::field<&D::m_max, rec::Packed>("max"),
    DF::field<&D::m_totalBet, rec::Packed>("totalBet"),
    DF::field<&D::m_totalWin, rec::Packed>("totalWin"),
    DF::field<&D::m_isWin, rec::Bool8>("isWin"),
    DF::field<&D::m_playerBet, rec::Packed, rec::zero>("playerBet", rec::from(519)),
    DF::field<&D::m_bets, Bets>("bets"),
    DF::field<&D::m_lastOccurrencePos, rec::VarU32, 0xFFFFFFFFu>("lastOccurrencePos", rec::from(520)),
    DF::field<&D::m_recent, gs::BitList, rec::zero>("recent", rec::from(520)),
};

constexpr rec::Field<S> kFields[] = {
    SF::field<&S::m_cowboy, rec::Nested>("cowboy"),
    SF::field<&S::m_bull, rec::Nested>("bull"),
    SF::field<&S::m_desk, rec::Nested>("desk"),
    SF::field<&S::m_text1, rec::Text>("text1"),
    SF::field<&S::m_text2, rec::Text>("text2"),
    gs::seatCash<S>(),
    gs::seatBet<S>(),
    SF::field<&S::m_won, rec::Packed>("won"),
    SF::field<&S::m_betMap, gs::BetMap>("betMap"),
    SF::field<&S::m_mainRoad, gs::VarList<rec::VarU32>>("mainRoad"),
    SF::field<&S::m_possibleBetTypes, gs::VarList<rec::VarU32>>("possibleBetTypes"),
    SF::field<&S::m_possibleBetAmounts, gs::VarList<rec::Packed>>("possibleBetAmounts"),
};

} // namespace

void D::write(COutStream& out) const { rec::writeFields<D>(kDetailFields, *this, out); }
void D::read(CInStream& in) { rec::readFields<D>(kDetailFields, *this, in); }
std::uint64_t D::size(std::uint32_t pv) const { return rec::sizeFields<D>(kDetailFields, *this, pv); }
std::vector<std::uint32_t> D::versionEdges() { return rec::gateEdges<D>(kDetailFields); }

CStringUtf8 D::toString(std::uint32_t) const
{
    return gs::betTypeDetailsText(*this, "kd=", m_kd, ", kv=", m_kv, "]");
}

const CClientGameStateBase::OwnPart* CCowboyClientGameState::ownPart() const
{
    return &gs::OwnPartOf<S, kFields>::kPart;
}

std::unique_ptr<CClientGameStateBase> CCowboyClientGameState::clone() const
{
    return std::make_unique<CCowboyClientGameState>(*this);
}

CStringUtf8 CCowboyClientGameState::toString(std::uint32_t pv) const
{
    CStringUtf8 out(1024);
    appendHeader(out, "CCowboyClientGameState");
    out.append("cowboy=").append(cardsSetToText(m_cowboy)).append("  bull=").append(cardsSetToText(m_bull));
    out.append("  desk=").append(cardsSetToText(m_desk));
    appendActionsIdsAndPause(out);
    out.append("mainRoad=[");
    for (std::uint32_t v : m_mainRoad)
        out.append(v).append(',');
    out.append("]\n");
    appendPossibleBets(out, &gs::cowboyBetTypeKey);
    appendBetMap(out, m_betMap, &gs::cowboyBetTypeKey, pv);
    return out;
}

template struct OneHolderMaker<CCowboyClientGameState>;

} // namespace Poker
