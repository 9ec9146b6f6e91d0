#include "protocol/gamestates/CClientGameState.h"

#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/serialization/DefaultRun.h"
#include "protocol/serialization/RecordHolderMakers.h"

#include <algorithm>
#include <limits>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using P = CClientGameState;
using F = rec::FieldsOf<P>;

// Below 612 the rakes do not travel: one zero rake per pot.
void zeroRakes(P& p)
{
    p.m_rakes.assign(p.m_sidePots.size(), 0);
}

constexpr rec::Field<P> withAbsent(rec::Field<P> f, void (*absent)(P&))
{
    f.absent = absent;
    return f;
}

// The own fields in three runs: the middle one (combination texts, Chinese results, batch
// counters, lower card) is empty or zero in nearly every state and is taken in one test when
// it is (see DefaultRun.h).
constexpr rec::Field<P> kHead[] = {
    F::field<&P::m_sidePots, gs::ByteList<rec::Packed>>("sidePots"),
    F::field<&P::m_SBIdx, rec::U8>("SBIdx"),
    F::field<&P::m_BBIdx, rec::U8>("BBIdx"),
    F::field<&P::m_callFunds, rec::Packed>("callFunds"),
    F::field<&P::m_minRaiseFunds, rec::Packed>("minRaiseFunds"),
    F::field<&P::m_maxRaiseFunds, rec::Packed>("maxRaiseFunds"),
    F::field<&P::m_stepFunds, rec::Packed>("stepFunds"),
    F::field<&P::m_maxBet, rec::Packed>("maxBet"),
};
using Run = rec::RunOf<P>;

// Every field of the middle run travels at every version; empty or zero, each is zero bytes:
// two for an empty text, one for an empty list or a one-byte count.
constexpr rec::RunField<P> kRare[] = {
    Run::field<&P::m_highCName, gs::SparseTextCodec, rec::zero>("highCName", rec::always, {0, 0}),
    Run::field<&P::m_lowCName, gs::SparseTextCodec, rec::zero>("lowCName", rec::always, {0, 0}),
    Run::field<&P::m_highCMnemo, gs::SparseTextCodec, rec::zero>("highCMnemo", rec::always, {0, 0}),
    Run::field<&P::m_lowCMnemo, gs::SparseTextCodec, rec::zero>("lowCMnemo", rec::always, {0, 0}),
    Run::field<&P::m_chineseP2PResults, gs::ByteList<rec::Nested>, rec::zero>("chineseP2PResults", rec::always, {0}),
    Run::field<&P::m_chinesePlayerHandResults, gs::ByteList<rec::Nested>, rec::zero>("chinesePlayerHandResults",
                                                                                     rec::always, {0}),
    Run::field<&P::m_chineseHandResults, gs::ByteList<rec::Nested>, rec::zero>("chineseHandResults", rec::always,
                                                                               {0}),
    Run::field<&P::m_chineseBatchHandsCount, rec::U8, rec::zero>("chineseBatchHandsCount", rec::always, {0}),
    Run::field<&P::m_chineseBatchHandNumber, rec::U8, rec::zero>("chineseBatchHandNumber", rec::always, {0}),
    Run::field<&P::m_mixedGameBatchHandsCount, rec::U8, rec::zero>("mixedGameBatchHandsCount", rec::always, {0}),
    Run::field<&P::m_mixedGameBatchHandNumber, rec::U8, rec::zero>("mixedGameBatchHandNumber", rec::always, {0}),
    Run::field<&P::m_lowerCard, rec::I8, rec::zero>("lowerCard", rec::always, {0}),
};
using Rare = rec::DefaultRun<P, kRare>;

constexpr rec::Field<P> kTail[] = {
    F::field<&P::m_bombPotState, rec::VarU32, rec::zero>("bombPotState", rec::from(390)),
    F::field<&P::m_bombPotAnte, rec::Packed, rec::zero>("bombPotAnte", rec::from(390)),
    F::field<&P::m_cucuruchoIndex, rec::VarU32, CClientGameStateBase::kNoSeat>("cucuruchoIndex", rec::from(609)),
    F::field<&P::m_CashDropAmount, rec::Packed, rec::zero>("CashDropAmount", rec::from(610)),
    F::field<&P::m_squidMaxAmount, rec::Raw, rec::zero>("squidMaxAmount", rec::from(624)),
    F::field<&P::m_maxBetThreshold, rec::Packed, rec::zero>("maxBetThreshold", rec::from(636)),
    withAbsent(F::field<&P::m_rakes, gs::ByteList<rec::Packed>>("rakes", rec::from(612)), &zeroRakes),
    F::field<&P::m_LowerRowsN, rec::U8>("LowerRowsN", rec::from(630)),
};

// The whole own part in wire order, for writing, sizing, checks and version edges.
constexpr auto kFields = rec::joinFields<P>(kHead, Rare::kFields, kTail);

void readOwnPart(CClientGameStateBase& state, CInStream& in)
{
    P& p = static_cast<P&>(state);
    rec::readFieldsInline<P, kHead>(p, in);
    Rare::read(p, in);
    rec::readFieldsInline<P, kTail>(p, in);
}

using OwnFields = gs::OwnPartOf<P, kFields>;
constexpr CClientGameStateBase::OwnPart kOwnPart{&OwnFields::check, &OwnFields::write, &readOwnPart, &OwnFields::size};

// The list of a text block: a line feed first, then "  i. text" lines.
template <class V>
void appendListBlock(CStringUtf8& out, const V& list, std::uint32_t pv)
{
    if (list.empty())
        return;
    out.append('\n');
    for (std::size_t i = 0; i < list.size(); ++i)
        out.append("  ").append(i).append(". ").append(list[i].toString(pv)).append('\n');
}

void appendMoneyList(CStringUtf8& out, const CClientGameState::PotList& amounts)
{
    for (Funds a : amounts)
        out.append(gs::money(a)).append(' ');
}

} // namespace

const CClientGameStateBase::OwnPart* CClientGameState::ownPart() const
{
    return &kOwnPart;
}

void CClientGameState::read(CInStream& in, const CStringUtf8& mode)
{
    CClientGameStateBase::read(in, mode);
    if (mode == "skipBase")
        stampReceiveTime();
}

std::vector<std::uint32_t> CClientGameState::versionEdges()
{
    std::vector<std::uint32_t> edges = CClientGameStateBase::versionEdges();
    const auto own = rec::gateEdges<P>(kFields);
    edges.insert(edges.end(), own.begin(), own.end());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

std::unique_ptr<CClientGameStateBase> CClientGameState::clone() const
{
    return std::make_unique<CClientGameState>(*this);
}

void CClientGameState::clearPot()
{
    CClientGameStateBase::clearPot();
    m_rakes.resize(m_sidePots.size());
    std::fill(m_sidePots.begin(), m_sidePots.end(), 0);
    std::fill(m_rakes.begin(), m_rakes.end(), 0);
}

bool CClientGameState::equals(const CClientGameStateBase& other) const
{
    const auto* o = dynamic_cast<const CClientGameState*>(&other);
    if (o == nullptr || !CClientGameStateBase::equals(other))
        return false;
    return m_sidePots == o->m_sidePots && m_rakes == o->m_rakes && m_SBIdx == o->m_SBIdx && m_BBIdx == o->m_BBIdx &&
           m_highCName == o->m_highCName && m_lowCName == o->m_lowCName && m_highCMnemo == o->m_highCMnemo &&
           m_lowCMnemo == o->m_lowCMnemo && m_chineseP2PResults == o->m_chineseP2PResults &&
           m_chinesePlayerHandResults == o->m_chinesePlayerHandResults &&
           m_chineseHandResults == o->m_chineseHandResults &&
           m_chineseBatchHandsCount == o->m_chineseBatchHandsCount &&
           m_chineseBatchHandNumber == o->m_chineseBatchHandNumber &&
           m_mixedGameBatchHandsCount == o->m_mixedGameBatchHandsCount &&
           m_mixedGameBatchHandNumber == o->m_mixedGameBatchHandNumber && m_lowerCard == o->m_lowerCard &&
           m_LowerRowsN == o->m_LowerRowsN && m_bombPotState == o->m_bombPotState &&
           m_bombPotAnte == o->m_bombPotAnte && m_cucuruchoIndex == o->m_cucuruchoIndex &&
           m_squidMaxAmount == o->m_squidMaxAmount && m_CashDropAmount == o->m_CashDropAmount &&
           m_maxBetThreshold == o->m_maxBetThreshold;
}

bool CClientGameState::checkSeatChange(std::int32_t& kind, std::uint64_t fromIdx, std::uint64_t toIdx,
                                       std::uint64_t playerId) const
{
    if (kind == 2 && fromIdx != toIdx && fromIdx != kNoSeat)
        return (gs::at(m_seats, fromIdx).m_flags2 & CBaseSeat::f2SeatChangeBlocked) == 0;
    return CClientGameStateBase::checkSeatChange(kind, fromIdx, toIdx, playerId);
}

std::uint64_t CClientGameState::boardRowsCount() const
{
    if (!(m_flags & tfRunMoreThanOnce) && !m_desk.hasRowCards(1))
        return 0;
    if (m_LowerRowsN != 0)
        return m_LowerRowsN;
    std::uint64_t rows = 0;
    while (rows < CDesk::kRowCount && m_desk.hasRowCards(static_cast<int>(rows + 1)))
        ++rows;
    return std::max<std::uint64_t>(1, rows);
}

Funds CClientGameState::clientMaxBet() const
{
    if (m_clientIdx == kNoSeat)
        return 0;
    return clientSeatOrEmpty().m_betAmount + m_callFunds;
}

Funds CClientGameState::maxBetAmount() const
{
    Funds best = 0;
    bool any = false;
    for (const auto& s : m_seats)
        if (s.isPlayerOn()) {
            best = any ? std::max(best, s.m_betAmount) : s.m_betAmount;
            any = true;
        }
    return best;
}

CStringUtf8 CClientGameState::combinationName(std::uint64_t seatIndex, std::uint64_t row) const
{
    const auto lines = m_highCName.split("\n");
    if (lines.size() != m_seats.size() || seatIndex >= lines.size())
        return m_highCName.text();
    const CStringUtf8& line = lines[static_cast<std::size_t>(seatIndex)];
    const auto rows = line.split("\t");
    if (rows.size() == 3 && row < 3)
        return rows[static_cast<std::size_t>(row)];
    return line;
}

CStringUtf8 CClientGameState::clientCombinationName(std::uint64_t row) const
{
    return combinationName(m_clientIdx, row);
}

CChineseP2PResult CClientGameState::chineseNetPoints(std::uint64_t seatIndex) const
{
    const std::uint64_t player = gs::at(m_seats, seatIndex).m_playerId;
    CChineseP2PResult net;
    for (const auto& r : m_chineseP2PResults) {
        if (player == r.playerId)
            net.points += r.points;
        else if (player == r.opponentId)
            net.points -= r.points;
    }
    return net;
}

void CClientGameState::clearSeatBets()
{
    for (auto& s : m_seats)
        s.clearBet();
}

void CClientGameState::addCollectedToPot()
{
    if (m_sidePots.empty())
        m_sidePots.push_back(0);
    m_desk.addFundsToPot(m_collectedBets);
    m_sidePots[0] += m_collectedBets;
    m_collectedBets = 0;
}

CStringUtf8 CClientGameState::toString(std::uint32_t pv) const
{
    CStringUtf8 out(2048);
    out.append("CClientGameState( tableState=").append(m_tableState);
    out.append(" gameType=").append(gs::gameTypeKey(m_gameType));
    out.append(" potType=").append(gs::potTypeKey(m_potType));
    out.append(" SB=").append(m_SB).append(" BB=").append(m_BB).append(" ante=").append(m_ante);
    out.append(" secFromStart=");
    gs::appendDouble(out, m_secFromStart);
    out.append('\n');
    appendSeatLines(out, pv);
    out.append(m_desk.toString(pv)).append('\n');
    out.append("Side pots [ ");
    appendMoneyList(out, m_sidePots);
    out.append("],  rakes [ ");
    appendMoneyList(out, m_rakes);
    out.append("]\n");
    appendAvailableActions(out);
    out.append('\n');
    out.append("dealerIdx=").append(m_dealerIdx).append(" SBIdx=").append(m_SBIdx).append(" BBIdx=").append(m_BBIdx);
    out.append("   activeIdx=").append(m_activeIdx).append("   clientIdx=").append(m_clientIdx);
    if (m_cucuruchoIndex != kNoSeat)
        out.append("  cucuruchoIndex=").append(m_cucuruchoIndex);
    out.append("   playerEntryIdx=").append(m_playerEntryIdx).append('\n');
    out.append("gameId=").append(m_gameId).append("   tableId=").append(m_tableId);
    out.append("   tournId=").append(m_tournId).append("   fastFoldRealTableId=").append(m_fastFoldRealTableId);
    out.append('\n');
    out.append("tournLevel=").append(m_tournLevel).append("   roundN=").append(m_roundN).append('\n');
    out.append(actionAmountsText());
    appendPauseLine(out, "   secSitout=", true);
    out.append('\n');
    out.append("Flags=[").append((m_flags & tfLosingHand) ? 'L' : '_').append((m_flags & tfRunMoreThanOnce) ? 'T' : '_');
    out.append((m_flags & tfA) ? 'A' : '_').append((m_flags & tfF) ? 'F' : '_').append((m_flags & tfJ) ? 'J' : '_');
    out.append("]\n");
    out.append("highCName=").append(m_highCName.text()).append('\n');
    out.append("lowCName=").append(m_lowCName.text()).append('\n');
    out.append("highCMnemo=").append(m_highCMnemo.text()).append('\n');
    out.append("lowCMnemo=").append(m_lowCMnemo.text());
    if (m_chineseBatchHandsCount != 0)
        out.append("\nchineseBatch=").append(m_chineseBatchHandNumber).append('/').append(m_chineseBatchHandsCount);
    if (m_mixedGameBatchHandsCount != 0)
        out.append("\nmixedBatch=")
            .append(m_mixedGameBatchHandNumber)
            .append('/')
            .append(m_mixedGameBatchHandsCount);
    appendListBlock(out, m_chineseP2PResults, pv);
    appendListBlock(out, m_chinesePlayerHandResults, pv);
    appendListBlock(out, m_chineseHandResults, pv);
    if (!m_seatRakes.empty()) {
        out.append('\n');
        appendSeatRakes(out);
    }
    if (m_lowerCard > 0)
        out.append("\nLowerCard=").append(m_lowerCard);
    if (m_LowerRowsN != 0)
        out.append("\nLowerRowsN=").append(m_LowerRowsN);
    if (m_bombPotState != 0)
        out.append("\nBombPot=(s=").append(m_bombPotState).append(", a=").append(m_bombPotAnte).append(')');
    if (m_CashDropAmount != 0)
        out.append("\nCashDropAmount=").append(m_CashDropAmount);
    if (m_squidMaxAmount != 0)
        out.append("\nsquidMaxAmount=").append(m_squidMaxAmount);
    if (m_maxBetThreshold != 0)
        out.append("\nmaxBetThreshold=").append(m_maxBetThreshold);
    return out;
}

template struct OneHolderMaker<CClientGameState>;

} // namespace Poker
