#include "protocol/records/CAnimationEvent.h"

#include "protocol/converters/HandEventTables.h"
#include "protocol/records/RecordFields.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using E = CAnimationEvent;
using F = rec::FieldsOf<E>;

bool carriesMnemonics(const E& e)
{
    return e.hasMnemonics();
}
bool isTableMessage(const E& e)
{
    return e.m_type == E::atTableMessage;
}

template <std::array<CStringUtf8, E::kRowCount> E::*Texts, int Row>
struct RowText {
    static void write(const E& e, COutStream& out) { rec::Text::write(out, (e.*Texts)[Row]); }
    static void read(E& e, CInStream& in) { rec::Text::read(in, (e.*Texts)[Row]); }
    static std::uint64_t size(const E& e, std::uint32_t pv) { return rec::Text::size((e.*Texts)[Row], pv); }
    static constexpr rec::Field<E> field(rec::Gate gate)
    {
        return F::custom("rowMnemonic", gate, &write, &read, &size).onlyIf(&carriesMnemonics);
    }
};
using High = std::array<CStringUtf8, E::kRowCount>;

// Lower-row mnemonics: below 472 the first row's pair, from 472 the three high ones and
// then the three low ones. Rows not sent keep what they hold.
constexpr rec::Field<E> kFields[] = {
    F::field<&E::m_type, rec::I8>("type"),
    F::field<&E::m_action, rec::I8>("action"),
    F::field<&E::m_funds, rec::Packed>("funds"),
    F::field<&E::m_extraFunds, rec::Packed, rec::zero>("extraFunds", rec::from(197)),
    F::field<&E::m_seatIndex, rec::U8>("seatIdx"),
    F::field<&E::m_textParam, rec::Text, rec::zero>("textParam", rec::from(360)),
    F::field<&E::m_highCMnemoU, rec::Text>("highCMnemoU").onlyIf(&carriesMnemonics),
    F::field<&E::m_lowCMnemoU, rec::Text>("lowCMnemoU").onlyIf(&carriesMnemonics),
    RowText<&E::m_highCMnemoL, 0>::field(rec::below(472)),
    RowText<&E::m_lowCMnemoL, 0>::field(rec::below(472)),
    RowText<&E::m_highCMnemoL, 0>::field(rec::from(472)),
    RowText<&E::m_highCMnemoL, 1>::field(rec::from(472)),
    RowText<&E::m_highCMnemoL, 2>::field(rec::from(472)),
    RowText<&E::m_lowCMnemoL, 0>::field(rec::from(472)),
    RowText<&E::m_lowCMnemoL, 1>::field(rec::from(472)),
    RowText<&E::m_lowCMnemoL, 2>::field(rec::from(472)),
    F::field<&E::m_tableMessage, rec::Text>("tableMessage").onlyIf(&isTableMessage),
    F::field<&E::m_playerId, rec::VarU64, rec::zero>("playerId", rec::from(508)),
};

void appendRowMnemonics(CStringUtf8& out, const char* tag, const High& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty())
            continue;
        out.append(tag);
        if (i != 0)
            out.appendUInt64(i + 1);
        out.append("=").append(texts[i]);
    }
}

CAnimationEvent eventOf(std::int32_t type, std::uint32_t seatIndex)
{
    CAnimationEvent e(type);
    e.m_seatIndex = seatIndex;
    return e;
}

} // namespace

bool CAnimationEvent::hasMnemonics() const noexcept
{
    return m_type == atPotToPlayer || m_type == atPlayerAction || m_type == atPlayerWon || m_type == atPotToCash;
}

bool CAnimationEvent::isUncalledBet() const noexcept
{
    return (m_type == atPotToPlayer || m_type == atPotToCash) && m_highCMnemoU == "UB";
}

bool CAnimationEvent::isTimeOutAction() const noexcept
{
    return m_type == atPlayerAction && m_highCMnemoU == "TO";
}

CStringUtf8 CAnimationEvent::highCMnemoL(int row) const
{
    return (row >= 1 && row <= kRowCount) ? m_highCMnemoL[static_cast<std::size_t>(row - 1)] : CStringUtf8();
}

CStringUtf8 CAnimationEvent::lowCMnemoL(int row) const
{
    return (row >= 1 && row <= kRowCount) ? m_lowCMnemoL[static_cast<std::size_t>(row - 1)] : CStringUtf8();
}

CAnimationEvent CAnimationEvent::makeCardToPlayerEvent(std::uint32_t seatIndex)
{
    return eventOf(atCardToPlayer, seatIndex);
}

CAnimationEvent CAnimationEvent::makeCardToTableEvent(std::int32_t card)
{
    CAnimationEvent e(atCardToTable);
    e.m_action = card;
    return e;
}

CAnimationEvent CAnimationEvent::makeChangeBetEvent(std::uint32_t seatIndex, Funds funds)
{
    CAnimationEvent e = eventOf(atChangeBet, seatIndex);
    e.m_funds = funds;
    return e;
}

CAnimationEvent CAnimationEvent::makeChangeDealerEvent(std::uint32_t seatIndex)
{
    return eventOf(atChangeDealer, seatIndex);
}

CAnimationEvent CAnimationEvent::makePotToPlayerEvent(std::uint32_t seatIndex, Funds funds, std::int32_t action,
                                                      Funds extraFunds, bool uncalled)
{
    CAnimationEvent e = eventOf(atPotToPlayer, seatIndex);
    e.m_funds = funds;
    e.m_action = action;
    e.m_extraFunds = extraFunds;
    if (uncalled)
        e.m_highCMnemoU = "UB";
    return e;
}

CAnimationEvent CAnimationEvent::makePotToRakeEvent(Funds funds, std::int32_t action)
{
    CAnimationEvent e(atPotToRake);
    e.m_funds = funds;
    e.m_action = action;
    return e;
}

CAnimationEvent CAnimationEvent::makeCardToWidowEvent(std::uint32_t seatIndex, std::int32_t card)
{
    CAnimationEvent e = eventOf(atCardToWidow, seatIndex);
    e.m_action = card;
    return e;
}

CAnimationEvent CAnimationEvent::makePauseEvent(Funds milliseconds)
{
    CAnimationEvent e(atPause);
    e.m_funds = milliseconds;
    return e;
}

CAnimationEvent CAnimationEvent::makeBetToWinnerEvent(std::uint32_t seatIndex, std::int32_t action, Funds funds)
{
    CAnimationEvent e = eventOf(atBetToWinner, seatIndex);
    e.m_action = action;
    e.m_funds = funds;
    return e;
}

CAnimationEvent CAnimationEvent::makeBetToRakeEvent(std::uint32_t seatIndex, Funds funds)
{
    CAnimationEvent e = eventOf(atBetToRake, seatIndex);
    e.m_funds = funds;
    return e;
}

CAnimationEvent CAnimationEvent::makeChangeAnteEvent(std::uint32_t seatIndex, Funds funds)
{
    CAnimationEvent e = eventOf(atChangeAnte, seatIndex);
    e.m_funds = funds;
    return e;
}

CAnimationEvent CAnimationEvent::makeHiddenCardReplacedEvent(std::uint32_t seatIndex, std::int32_t card)
{
    CAnimationEvent e = eventOf(atHiddenCardReplaced, seatIndex);
    e.m_action = card;
    return e;
}

bool CAnimationEvent::operator==(const CAnimationEvent& other) const
{
    return m_type == other.m_type && m_seatIndex == other.m_seatIndex && m_playerId == other.m_playerId &&
           m_action == other.m_action && m_funds == other.m_funds && m_extraFunds == other.m_extraFunds &&
           m_textParam == other.m_textParam && m_highCMnemoU == other.m_highCMnemoU &&
           m_lowCMnemoU == other.m_lowCMnemoU && m_extraData == other.m_extraData &&
           m_tableMessage == other.m_tableMessage && m_highCMnemoL == other.m_highCMnemoL &&
           m_lowCMnemoL == other.m_lowCMnemoL;
}

void CAnimationEvent::write(COutStream& out) const
{
    rec::writeFields<E>(kFields, *this, out);
}

void CAnimationEvent::read(CInStream& in)
{
    rec::readFields<E>(kFields, *this, in);
}

std::uint64_t CAnimationEvent::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<E>(kFields, *this, protocolVersion);
}

std::vector<std::uint32_t> CAnimationEvent::versionEdges()
{
    return rec::gateEdges<E>(kFields);
}

CStringUtf8 CAnimationEvent::toString(std::uint32_t protocolVersion) const
{
    CStringUtf8 out(256);
    out.append("CAnimationEvent( type=").append(animationTypeConverter().findByValue(m_type).key);
    out.append(", action=").appendInt64(m_action);
    out.append(", funds=").appendInt64(m_funds);
    if (protocolVersion >= 197)
        out.append(", extraFunds=").appendInt64(m_extraFunds);
    if (m_playerId != 0)
        out.append(", playerId=").appendUInt64(m_playerId);
    out.append(", seatIdx=").appendUInt64(m_seatIndex);
    out.append(", textParam=").append(m_textParam);
    if (hasMnemonics()) {
        out.append(" highCMnemoU=").append(m_highCMnemoU).append(" lowCMnemoU=").append(m_lowCMnemoU);
        appendRowMnemonics(out, "highCMnemoL", m_highCMnemoL);
        appendRowMnemonics(out, "lowCMnemoL", m_lowCMnemoL);
    } else {
        out.append(" highCMnemo= lowCMnemo=");
    }
    if (isTableMessage(*this))
        out.append(" tableMessage=").append(m_tableMessage);
    out.append(" )");
    return out;
}

} // namespace Poker
