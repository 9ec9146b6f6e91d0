#include "protocol/gamestates/CHoldemGuessemClientGameState.h"

#include "protocol/cards/CardText.h"
#include "protocol/gamestates/CasinoWire.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/serialization/RecordHolderMakers.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using D = CHoldemGuessemClientGameState::BetTypeDetails;
using DF = rec::FieldsOf<D>;
using S = CHoldemGuessemClientGameState;
using SF = rec::FieldsOf<S>;

// The two floats travel widened to doubles and are narrowed again on reading.
constexpr rec::Field<D> kDetailFields[] = {
    DF::field<&D::m_t, rec::VarU32>("t"),
    DF::field<&D::m_pa, rec::VarU32>("pa"),
    DF::field<&D::m_wc, rec::F64>("wc"),
    DF::field<&D::m_d, rec::F64>("d"),
    DF::field<&D::m_l, rec::Packed>("l"),
    DF::field<&D::m_b, rec::Packed>("b"),
    DF::field<&D::m_w, rec::Packed>("w"),
};

// The client seat's amounts come after won and the extras here, unlike the other casino states.
constexpr rec::Field<S> kFields[] = {
    SF::field<&S::m_hand1, rec::Nested>("hand1"),
    SF::field<&S::m_hand2, rec::Nested>("hand2"),
    SF::field<&S::m_hand3, rec::Nested>("hand3"),
    SF::field<&S::m_desk, rec::Nested>("desk"),
    SF::field<&S::m_text1, rec::Text>("text1"),
    SF::field<&S::m_text2, rec::Text>("text2"),
    SF::field<&S::m_text3, rec::Text>("text3"),
    SF::field<&S::m_text4, rec::Text, rec::zero>("text4", rec::from(S::kLaterTextsVersion)),
    SF::field<&S::m_text5, rec::Text, rec::zero>("text5", rec::from(S::kLaterTextsVersion)),
    SF::field<&S::m_text6, rec::Text, rec::zero>("text6", rec::from(S::kLaterTextsVersion)),
    SF::field<&S::m_won, rec::Packed>("won"),
    SF::field<&S::m_extra1, rec::Packed>("extra1"),
    SF::field<&S::m_extra2, rec::Packed>("extra2"),
    gs::seatCash<S>(),
    gs::seatBet<S>(),
    SF::field<&S::m_betMap, gs::BetMap>("betMap"),
    SF::field<&S::m_betMap2, gs::BetMap>("betMap2"),
    SF::field<&S::m_possibleBetTypes, gs::VarList<rec::VarU32>>("possibleBetTypes"),
    SF::field<&S::m_possibleBetAmounts, gs::VarList<rec::Packed>>("possibleBetAmounts"),
};

} // namespace

void D::write(COutStream& out) const { rec::writeFields<D>(kDetailFields, *this, out); }
void D::read(CInStream& in) { rec::readFields<D>(kDetailFields, *this, in); }
std::uint64_t D::size(std::uint32_t pv) const { return rec::sizeFields<D>(kDetailFields, *this, pv); }

CStringUtf8 D::toString(std::uint32_t) const
{
    CStringUtf8 out("BetTypeDetails( t=");
    out.append(m_t).append(", pa=").append(m_pa).append(", wc=");
    gs::appendDouble(out, m_wc);
    out.append(", d=");
    gs::appendDouble(out, m_d);
    out.append(", l=").append(m_l).append(", b=").append(m_b).append(", w=").append(m_w).append(')');
    return out;
}

const CClientGameStateBase::OwnPart* CHoldemGuessemClientGameState::ownPart() const
{
    return &gs::OwnPartOf<S, kFields>::kPart;
}

std::unique_ptr<CClientGameStateBase> CHoldemGuessemClientGameState::clone() const
{
    return std::make_unique<CHoldemGuessemClientGameState>(*this);
}

CStringUtf8 CHoldemGuessemClientGameState::toString(std::uint32_t pv) const
{
    CStringUtf8 out(1024);
    appendHeader(out, "CHoldemGuessemClientGameState");
    out.append("hand1=").append(cardsSetToText(m_hand1)).append("  hand2=").append(cardsSetToText(m_hand2));
    out.append("  hand3=").append(cardsSetToText(m_hand3)).append("  desk=").append(cardsSetToText(m_desk));
    appendActionsIdsAndPause(out);
    appendPossibleBets(out, &gs::holdemGuessemBetTypeKey);
    appendBetMap(out, m_betMap, &gs::holdemGuessemBetTypeKey, pv);
    return out;
}

template struct OneHolderMaker<CHoldemGuessemClientGameState>;

} // namespace Poker
