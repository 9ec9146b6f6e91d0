#include "protocol/gamestates/CTeenPattiClientGameState.h"

#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/serialization/RecordHolderMakers.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using T = CTeenPattiClientGameState;
using F = rec::FieldsOf<T>;

// The action amounts travel from this version.
constexpr std::uint32_t kActionAmountsVersion = 340;

void writeAmounts(const T& t, COutStream& out) { t.writeActionAmounts(out, kActionAmountsVersion); }
void readAmounts(T& t, CInStream& in) { t.readActionAmounts(in, kActionAmountsVersion); }
std::uint64_t amountsSize(const T& t, std::uint32_t pv) { return pv >= kActionAmountsVersion ? t.actionAmountsSize() : 0; }

constexpr rec::Field<T> kFields[] = {
    F::field<&T::m_teenPattiTableState, rec::I8>("teenPattiTableState"),
    F::field<&T::m_sideShowIdx, rec::VarU32>("sideShowIdx"),
    F::field<&T::m_currentBet, rec::Packed>("currentBet"),
    F::custom("actionAmounts", rec::always, &writeAmounts, &readAmounts, &amountsSize),
};

} // namespace

const CClientGameStateBase::OwnPart* CTeenPattiClientGameState::ownPart() const
{
    return &gs::OwnPartOf<T, kFields>::kPart;
}

std::unique_ptr<CClientGameStateBase> CTeenPattiClientGameState::clone() const
{
    return std::make_unique<CTeenPattiClientGameState>(*this);
}

CStringUtf8 CTeenPattiClientGameState::toString(std::uint32_t pv) const
{
    CStringUtf8 out(1024);
    out.append("CTeenPattiClientGameState( tableState=").append(m_tableState);
    out.append(" gameType=").append(gs::gameTypeKey(m_gameType)).append('\n');
    appendSeatLines(out, pv);
    appendAvailableActions(out);
    out.append('\n');
    out.append("dealerIdx=").append(m_dealerIdx).append("   activeIdx=").append(m_activeIdx);
    out.append("   clientIdx=").append(m_clientIdx).append("   sideShowIdx=").append(m_sideShowIdx);
    out.append("   currentBet=").append(m_currentBet).append("   playerEntryIdx=").append(m_playerEntryIdx);
    out.append('\n');
    out.append("gameId=").append(m_gameId).append("   tableId=").append(m_tableId);
    out.append("   tournId=").append(m_tournId).append('\n');
    out.append("tournLevel=").append(m_tournLevel).append("   roundN=").append(m_roundN).append('\n');
    out.append(actionAmountsText());
    appendPauseLine(out, nullptr, false);
    out.append('\n');
    appendFlags(out, false);
    out.append('\n');
    if (!m_seatRakes.empty())
        appendSeatRakes(out);
    return out;
}

template struct OneHolderMaker<CTeenPattiClientGameState>;

} // namespace Poker
