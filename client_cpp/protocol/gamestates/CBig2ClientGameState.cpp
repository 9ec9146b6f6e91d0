#include "protocol/gamestates/CBig2ClientGameState.h"

#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/serialization/RecordHolderMakers.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using B = CBig2ClientGameState;
using F = rec::FieldsOf<B>;

// Scores per seat before hand results existed.
constexpr std::uint32_t kHandResultsVersion = 344;
using Counts = rec::Counted<rec::CountVarU32>;

// A combination travels as its mnemonic text.
struct CombinationCodec {
    static void write(COutStream& out, const CCombination& c) { rec::Text::write(out, c.toMnemonic()); }
    static void read(CInStream& in, CCombination& c)
    {
        CStringUtf8 text;
        rec::Text::read(in, text);
        c = CCombination::fromMnemonic(text);
    }
    static std::uint64_t size(const CCombination& c, std::uint32_t pv) { return rec::Text::size(c.toMnemonic(), pv); }
};

// Before 344: a count and the funds of every seat in the last hand's results (0 when none).
void writeLegacyScores(const B& b, COutStream& out)
{
    if (b.m_handResults.empty()) {
        rec::CountVarU32::write(out, 0);
        return;
    }
    const auto& last = b.m_handResults.back();
    rec::CountVarU32::write(out, static_cast<std::uint32_t>(b.m_seats.size()));
    for (std::size_t i = 0; i < b.m_seats.size(); ++i)
        rec::Packed::write(out, last.seatResult(i).funds);
}
void readLegacyScores(B& b, CInStream& in)
{
    const std::uint32_t n = Counts::readCount(in);
    CBig2HandResults scores(0);
    for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
        Funds funds = 0;
        rec::Packed::read(in, funds);
        scores.setSeatResult(i, 0, funds);
    }
    b.m_handResults.clear();
    b.m_handResults.push_back(std::move(scores));
}
std::uint64_t legacyScoresSize(const B& b, std::uint32_t)
{
    if (b.m_handResults.empty())
        return 1;
    std::uint64_t total = rec::CountVarU32::size(static_cast<std::uint32_t>(b.m_seats.size()));
    for (std::size_t i = 0; i < b.m_seats.size(); ++i)
        total += rec::Packed::size(b.m_handResults.back().seatResult(i).funds, 0);
    return total;
}
constexpr rec::Field<B> kFields[] = {
    F::field<&B::m_big2TableState, rec::I8>("big2TableState"),
    F::field<&B::m_lastPlayedIdx, rec::U8>("lastPlayedIdx"),
    F::field<&B::m_possibleCombinations, gs::VarList<CombinationCodec>>("possibleCombinations"),
    F::custom("legacyScores", rec::below(kHandResultsVersion), &writeLegacyScores, &readLegacyScores,
              &legacyScoresSize),
    F::field<&B::m_batchHandNumber, rec::VarU32, rec::zero>("batchHandNumber", rec::from(341)),
    F::field<&B::m_batchHandsCount, rec::VarU32, rec::zero>("batchHandsCount", rec::from(341)),
    F::field<&B::m_handResults, gs::VarList<rec::Nested>>("handResults", rec::from(kHandResultsVersion)),
};

} // namespace

const CClientGameStateBase::OwnPart* CBig2ClientGameState::ownPart() const
{
    return &gs::OwnPartOf<B, kFields>::kPart;
}

std::unique_ptr<CClientGameStateBase> CBig2ClientGameState::clone() const
{
    return std::make_unique<CBig2ClientGameState>(*this);
}

CStringUtf8 CBig2ClientGameState::toString(std::uint32_t pv) const
{
    CStringUtf8 out(1024);
    out.append("CBig2ClientGameState( tableState=").append(m_big2TableState);
    out.append(" gameType=").append(gs::gameTypeKey(m_gameType)).append('\n');
    appendSeatLines(out, pv);
    appendAvailableActions(out);
    out.append('\n');
    out.append("dealerIdx=").append(m_dealerIdx).append("   activeIdx=").append(m_activeIdx);
    out.append("   clientIdx=").append(m_clientIdx).append("   lastPlayedIdx=").append(m_lastPlayedIdx);
    out.append("   playerEntryIdx=").append(m_playerEntryIdx).append('\n');
    out.append("gameId=").append(m_gameId).append("   tableId=").append(m_tableId);
    out.append("   tournId=").append(m_tournId).append('\n');
    out.append("tournLevel=").append(m_tournLevel).append("   roundN=").append(m_roundN);
    out.append("   batch=").append(m_batchHandNumber).append('/').append(m_batchHandsCount).append('\n');
    appendPauseLine(out, nullptr, false);
    out.append('\n');
    appendFlags(out, false);
    out.append('\n');
    if (!m_seatRakes.empty())
        appendSeatRakes(out);
    out.append("Possible combinations [");
    for (const auto& c : m_possibleCombinations)
        out.append(c.toMnemonic()).append(' ');
    out.append("]\n");
    if (!m_handResults.empty()) {
        out.append("Hand results [");
        for (const auto& r : m_handResults)
            out.append(r.toString(pv)).append(' ');
        out.append("]\n");
    }
    return out;
}

template struct OneHolderMaker<CBig2ClientGameState>;

} // namespace Poker
