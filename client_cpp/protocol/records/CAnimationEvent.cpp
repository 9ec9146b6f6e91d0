#include "protocol/records/CAnimationEvent.h"

#include "protocol/converters/HandEventTables.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"


namespace Poker {

using vex::base::CStringUtf8;

using E = CAnimationEvent;
using F = rec::FieldsOf<E>;
using T = rec::TextOf<E>;
using Rows = CAnimationEventRowTexts;

namespace {

bool carriesMnemonics(const E& e)
{
    return e.hasMnemonics();
}
bool isTableMessage(const E& e)
{
    return e.m_type == E::atTableMessage;
}
bool hasPlayer(const E& e)
{
    return e.m_playerId != 0;
}

void appendRowMnemonics(CStringUtf8& out, const char* tag, const Rows& texts)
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

void appendType(const E& e, CStringUtf8& out, std::uint32_t)
{
    out.append(animationTypeConverter().findByValue(e.m_type).key);
}

void appendMnemonics(const E& e, CStringUtf8& out, std::uint32_t)
{
    if (!e.hasMnemonics()) {
        out.append(" highCMnemo= lowCMnemo=");
        return;
    }
    out.append(" highCMnemoU=").append(e.m_highCMnemoU).append(" lowCMnemoU=").append(e.m_lowCMnemoU);
    appendRowMnemonics(out, "highCMnemoL", e.m_highCMnemoL);
    appendRowMnemonics(out, "lowCMnemoL", e.m_lowCMnemoL);
}

// One row's text of a set of lower-row texts. An empty text read onto an event without
// texts leaves it without (nothing is made for it).
template <std::size_t Row>
struct RowText {
    static void write(COutStream& out, const Rows& texts) { rec::Text::write(out, texts[Row]); }
    // Nearly every row of every event is an empty text onto an event without texts: its two
    // length bytes are skipped in the walk of the event; anything else is read out of line.
    static constexpr bool kReadsInPlace = true;
    static void read(CInStream& in, Rows& texts)
    {
        if (!texts.hasTexts() && in.available() >= 2 && (in.cursor()[0] | in.cursor()[1]) == 0) {
            in.advance(2);
            return;
        }
        readText(in, texts);
    }
    [[gnu::noinline]] static void readText(CInStream& in, Rows& texts)
    {
        CStringUtf8 text;
        rec::Text::read(in, text);
        if (!text.empty() || texts.hasTexts())
            texts[Row] = std::move(text);
    }
    static std::uint64_t size(const Rows& texts, std::uint32_t pv) { return rec::Text::size(texts[Row], pv); }
    static void text(CStringUtf8& out, const Rows& texts) { rec::Text::text(out, texts[Row]); }
};

template <auto Texts, std::size_t Row>
constexpr rec::Field<E> rowText(rec::Gate gate)
{
    return F::field<Texts, RowText<Row>>("rowMnemonic", gate).onlyIf(&carriesMnemonics);
}

// A text that is nearly always empty (the text parameter): its two zero length bytes onto a
// member that is empty already are skipped in the walk of the event.
struct MostlyEmptyText : rec::Text {
    static void read(CInStream& in, CStringUtf8& text)
    {
        if (text.empty() && in.available() >= 2 && (in.cursor()[0] | in.cursor()[1]) == 0) {
            in.advance(2);
            return;
        }
        rec::Text::read(in, text);
    }
};

// The entries every event carries; the tables below list them in wire order.
constexpr rec::Field<E> kType = F::field<&E::m_type, rec::I8>("type");
constexpr rec::Field<E> kAction = F::field<&E::m_action, rec::I8>("action");
constexpr rec::Field<E> kFunds = F::field<&E::m_funds, rec::Packed>("funds");
constexpr rec::Field<E> kExtraFunds = F::field<&E::m_extraFunds, rec::Packed, rec::zero>("extraFunds", rec::from(197));
constexpr rec::Field<E> kSeatIdx = F::field<&E::m_seatIndex, rec::U8>("seatIdx");
constexpr rec::Field<E> kTextParam =
    F::field<&E::m_textParam, MostlyEmptyText, rec::zero>("textParam", rec::from(360));
constexpr rec::Field<E> kPlayerId = F::field<&E::m_playerId, rec::VarU64, rec::zero>("playerId", rec::from(508));

// The entries of an event that carries neither mnemonics nor a table message: the event's
// table without the entries those events alone carry.
constexpr rec::Field<E> kPlainFields[] = {kType, kAction, kFunds, kExtraFunds, kSeatIdx, kTextParam, kPlayerId};

} // namespace

// Lower-row mnemonics: below 472 the first row's pair, from 472 the three high ones and
// then the three low ones. Rows not sent keep what they hold.
template <>
struct RecordSchema<E> {
    static constexpr const char* kListName = "CAnimationEvent";
    // Dozens of events arrive with the states of every hand.
    static constexpr bool kCompiledRead = true;
    static constexpr rec::Field<E> kFields[] = {
        kType,
        kAction,
        kFunds,
        kExtraFunds,
        kSeatIdx,
        kTextParam,
        F::field<&E::m_highCMnemoU, rec::Text>("highCMnemoU").onlyIf(&carriesMnemonics),
        F::field<&E::m_lowCMnemoU, rec::Text>("lowCMnemoU").onlyIf(&carriesMnemonics),
        rowText<&E::m_highCMnemoL, 0>(rec::below(472)),
        rowText<&E::m_lowCMnemoL, 0>(rec::below(472)),
        rowText<&E::m_highCMnemoL, 0>(rec::from(472)),
        rowText<&E::m_highCMnemoL, 1>(rec::from(472)),
        rowText<&E::m_highCMnemoL, 2>(rec::from(472)),
        rowText<&E::m_lowCMnemoL, 0>(rec::from(472)),
        rowText<&E::m_lowCMnemoL, 1>(rec::from(472)),
        rowText<&E::m_lowCMnemoL, 2>(rec::from(472)),
        F::field<&E::m_tableMessage, rec::Text>("tableMessage").onlyIf(&isTableMessage),
        kPlayerId,
    };
    static constexpr const char* kTextOpen = "CAnimationEvent( type=";
    static constexpr rec::Show<E> kText[] = {
        T::piece<&E::m_type>("", &appendType),
        T::show<&E::m_action>(", action="),
        T::show<&E::m_funds>(", funds="),
        T::show<&E::m_extraFunds>(", extraFunds="),
        T::showAlways<&E::m_playerId>(", playerId=").onlyIf(&hasPlayer),
        T::show<&E::m_seatIndex>(", seatIdx="),
        T::showAlways<&E::m_textParam>(", textParam="),
        T::piece("", &appendMnemonics),
        T::show<&E::m_tableMessage>(" tableMessage="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<E>;
template struct ListHolderMaker<E>;

void CAnimationEvent::read(CInStream& in)
{
    // The type comes first: it alone decides which entries follow.
    if (in.available() >= 1) {
        const std::int32_t type = static_cast<std::int8_t>(in.cursor()[0]);
        if (!typeHasMnemonics(type) && type != atTableMessage) {
            if (in.available() >= rec::leadingRunBytes<E, kPlainFields>())
                rec::readFieldsInline<E, kPlainFields>(*this, in);
            else
                rec::readFieldsByEntry<E, kPlainFields>(*this, in);
            return;
        }
    }
    RecordCodec<E>::read(*this, in);
}

CAnimationEventRowTexts::CAnimationEventRowTexts(const CAnimationEventRowTexts& other)
    : m_texts(other.m_texts ? std::make_unique<Texts>(*other.m_texts) : nullptr)
{
}

CAnimationEventRowTexts& CAnimationEventRowTexts::operator=(const CAnimationEventRowTexts& other)
{
    if (this != &other)
        m_texts = other.m_texts ? std::make_unique<Texts>(*other.m_texts) : nullptr;
    return *this;
}

CAnimationEventRowTexts& CAnimationEventRowTexts::operator=(std::initializer_list<CStringUtf8> texts)
{
    m_texts.reset();
    std::size_t row = 0;
    for (const CStringUtf8& text : texts)
        if (row < kRows)
            (*this)[row++] = text;
    return *this;
}

const CStringUtf8& CAnimationEventRowTexts::operator[](std::size_t index) const noexcept
{
    static const CStringUtf8 none;
    return m_texts ? (*m_texts)[index] : none;
}

CStringUtf8& CAnimationEventRowTexts::operator[](std::size_t index)
{
    if (!m_texts)
        m_texts = std::make_unique<Texts>();
    return (*m_texts)[index];
}

bool CAnimationEventRowTexts::operator==(const CAnimationEventRowTexts& other) const
{
    const CAnimationEventRowTexts& self = *this;
    for (std::size_t row = 0; row < kRows; ++row)
        if (self[row] != other[row])
            return false;
    return true;
}

namespace {

CAnimationEvent eventOf(std::int32_t type, std::uint32_t seatIndex)
{
    CAnimationEvent e(type);
    e.m_seatIndex = seatIndex;
    return e;
}

} // namespace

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

} // namespace Poker
