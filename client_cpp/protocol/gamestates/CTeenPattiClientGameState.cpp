#include "protocol/gamestates/CTeenPattiClientGameState.h"

#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/gamestates/GameStateWire.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

// The action amounts travel from this version.
constexpr std::uint32_t kActionAmountsVersion = 340;

} // namespace

void CTeenPattiClientGameState::write(COutStream& out) const
{
    CClientGameStateBase::write(out);
    rec::I8::write(out, m_teenPattiTableState);
    rec::VarU32::write(out, m_sideShowIdx);
    rec::Packed::write(out, m_currentBet);
    writeActionAmounts(out, kActionAmountsVersion);
}

void CTeenPattiClientGameState::readOwnPart(CInStream& in)
{
    rec::I8::read(in, m_teenPattiTableState);
    rec::VarU32::read(in, m_sideShowIdx);
    rec::Packed::read(in, m_currentBet);
    readActionAmounts(in, kActionAmountsVersion);
}

void CTeenPattiClientGameState::read(CInStream& in)
{
    readBaseFields(in);
    readOwnPart(in);
    stampReceiveTime();
}

void CTeenPattiClientGameState::read(CInStream& in, const CStringUtf8& mode)
{
    if (mode == "skipBase")
        readOwnPart(in);
    else
        read(in);
}

std::uint64_t CTeenPattiClientGameState::size(std::uint32_t pv) const
{
    std::uint64_t total = CClientGameStateBase::size(pv) + 1 + rec::VarU32::size(m_sideShowIdx, pv) +
                          rec::Packed::size(m_currentBet, pv);
    if (pv >= kActionAmountsVersion)
        total += actionAmountsSize();
    return total;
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

} // namespace Poker
