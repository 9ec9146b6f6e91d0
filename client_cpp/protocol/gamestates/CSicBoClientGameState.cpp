#include "protocol/gamestates/CSicBoClientGameState.h"

#include "protocol/gamestates/CasinoWire.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/serialization/RecordHolderMakers.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using D = CSicBoClientGameState::BetTypeDetails;
using DF = rec::FieldsOf<D>;
using S = CSicBoClientGameState;
using SF = rec::FieldsOf<S>;
using Bets = gs::ReplacedMap<rec::Packed, rec::VarU32, rec::CountVarU32>;

// The wire order differs from the declared one and from the text form.
constexpr rec::Field<D> kDetailFields[] = {
    DF::field<&D::m_cd, rec::Raw>("cd"),
    DF::field<&D::m_cv, rec::Raw>("cv"),
    DF::field<&D::m_min, rec::Packed>("min"),
    DF::field<&D::m_max, rec::Packed>("max"),
    DF::field<&D::m_totalBet, rec::Packed>("totalBet"),
    DF::field<&D::m_totalWin, rec::Packed>("totalWin"),
    DF::field<&D::m_isWin, rec::Bool8>("isWin"),
    DF::field<&D::m_playerBet, rec::Packed>("playerBet"),
    DF::field<&D::m_bets, Bets>("bets"),
    DF::field<&D::m_lastOccurrencePos, rec::VarU32>("lastOccurrencePos"),
    DF::field<&D::m_recent, gs::BitList>("recent"),
};

bool hasTables(const S& s)
{
    return s.m_gameType == S::kSicBoHoldem;
}

constexpr rec::Field<S> kFields[] = {
    SF::field<&S::m_tables, gs::ByteList<rec::Nested>>("tables").onlyIf(&hasTables),
    gs::seatCash<S>(),
    gs::seatBet<S>(),
    SF::field<&S::m_won, rec::Packed>("won"),
    SF::field<&S::m_betMap, gs::BetMap>("betMap"),
    SF::field<&S::m_possibleBetTypes, gs::VarList<rec::VarU32>>("possibleBetTypes"),
    SF::field<&S::m_possibleBetAmounts, gs::VarList<rec::Packed>>("possibleBetAmounts"),
    SF::field<&S::m_values, gs::ThreeValues<rec::VarU32>>("values"),
    SF::field<&S::m_sicBoTableState, gs::ZigZag32>("sicBoTableState"),
};

} // namespace

void D::write(COutStream& out) const { rec::writeFields<D>(kDetailFields, *this, out); }
void D::read(CInStream& in) { rec::readFields<D>(kDetailFields, *this, in); }
std::uint64_t D::size(std::uint32_t pv) const { return rec::sizeFields<D>(kDetailFields, *this, pv); }

CStringUtf8 D::toString(std::uint32_t) const
{
    return gs::betTypeDetailsText(*this, "cd=", m_cd, ", cv=", m_cv, "]");
}

const CClientGameStateBase::OwnPart* CSicBoClientGameState::ownPart() const
{
    return &gs::OwnPartOf<S, kFields>::kPart;
}

std::unique_ptr<CClientGameStateBase> CSicBoClientGameState::clone() const
{
    return std::make_unique<CSicBoClientGameState>(*this);
}

CStringUtf8 CSicBoClientGameState::toString(std::uint32_t pv) const
{
    CStringUtf8 out(1024);
    appendHeader(out, "CSicBoClientGameState");
    out.append("cards=");
    for (const auto& t : m_tables)
        out.append(t.toString(pv));
    appendActionsIdsAndPause(out);
    appendPossibleBets(out, &gs::sicBoBetTypeKey);
    appendBetMap(out, m_betMap, &gs::sicBoBetTypeKey, pv);
    out.append("values={");
    for (auto v : m_values)
        out.append(v).append(';');
    out.append("}\nsicBoTableState=").append(m_sicBoTableState).append('\n');
    return out;
}

template struct OneHolderMaker<CSicBoClientGameState>;

} // namespace Poker
