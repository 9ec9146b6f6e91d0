#include "protocol/gamestates/CClientSeat.h"

#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/records/CTablePlayerInfo.h"
#include "protocol/serialization/DefaultRun.h"
#include "protocol/serialization/RecordHolderMakers.h"

#include <algorithm>
#include <cmath>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using C = CClientSeat;
using F = rec::FieldsOf<C>;

template <std::uint32_t Bit>
bool hasBit(const C& c)
{
    return (c.m_clientFlags & Bit) != 0;
}

// A text that travels only when its presence bit is set.
template <CStringUtf8 C::*Member, std::uint32_t Bit>
constexpr rec::Field<C> flaggedText(const char* label, rec::Gate gate = rec::always)
{
    return F::field<Member, rec::Text>(label, gate).onlyIf(&hasBit<Bit>);
}

using HN = C::Texts;
constexpr auto kHighNames = &C::LowerRowTexts::highNames;
constexpr auto kLowNames = &C::LowerRowTexts::lowNames;
constexpr auto kHighMnemonics = &C::LowerRowTexts::highMnemonics;
constexpr auto kLowMnemonics = &C::LowerRowTexts::lowMnemonics;

// One lower-row text: its list, its row and its presence bit.
struct RowTextEntry {
    HN C::LowerRowTexts::*texts;
    std::size_t row;
    std::uint32_t bit;
};

// A run of lower-row texts that travel one after the other, each when its bit is set. Only
// games dealt on several boards send any, so the run is one entry of the seat's walk, tested
// once for all its bits and read out of line.
template <const auto& Entries>
struct RowTexts {
    static constexpr std::uint32_t kBits = [] {
        std::uint32_t bits = 0;
        for (const RowTextEntry& e : Entries)
            bits |= e.bit;
        return bits;
    }();
    static bool anyPresent(const C& c) { return (c.m_clientFlags & kBits) != 0; }
    static void write(const C& c, COutStream& out)
    {
        for (const RowTextEntry& e : Entries)
            if (c.m_clientFlags & e.bit)
                rec::Text::write(out, (c.lowerRowTexts().*e.texts)[e.row]);
    }
    [[gnu::noinline]] static void read(C& c, CInStream& in)
    {
        for (const RowTextEntry& e : Entries)
            if (c.m_clientFlags & e.bit)
                rec::Text::read(in, (c.lowerRowTexts().*e.texts)[e.row]);
    }
    static std::uint64_t size(const C& c, std::uint32_t pv)
    {
        std::uint64_t total = 0;
        for (const RowTextEntry& e : Entries)
            if (c.m_clientFlags & e.bit)
                total += rec::Text::size((c.lowerRowTexts().*e.texts)[e.row], pv);
        return total;
    }
    static constexpr rec::Field<C> field(rec::Gate gate)
    {
        return F::custom("rowTexts", gate, &write, &read, &size).onlyIf(&anyPresent);
    }
};

// Before 472 only row 1 has names; from 472 every row; mnemonics from 628.
constexpr RowTextEntry kRowNamesBefore472[] = {{kHighNames, 0, C::kHighNameOfRow[0]},
                                               {kLowNames, 0, C::kLowNameOfRow[0]}};
constexpr RowTextEntry kRowNames[] = {
    {kHighNames, 0, C::kHighNameOfRow[0]}, {kHighNames, 1, C::kHighNameOfRow[1]},
    {kHighNames, 2, C::kHighNameOfRow[2]}, {kLowNames, 0, C::kLowNameOfRow[0]},
    {kLowNames, 1, C::kLowNameOfRow[1]},   {kLowNames, 2, C::kLowNameOfRow[2]},
};
constexpr RowTextEntry kRowMnemonics[] = {
    {kHighMnemonics, 0, C::kHighMnemonicOfRow[0]}, {kHighMnemonics, 1, C::kHighMnemonicOfRow[1]},
    {kHighMnemonics, 2, C::kHighMnemonicOfRow[2]}, {kLowMnemonics, 0, C::kLowMnemonicOfRow[0]},
    {kLowMnemonics, 1, C::kLowMnemonicOfRow[1]},   {kLowMnemonics, 2, C::kLowMnemonicOfRow[2]},
};

// Entry `Row` of the lower-row chances; below 271 the first entry reads as -1.
template <int Row>
struct RowChance {
    static void write(const C& c, COutStream& out) { rec::F64::write(out, c.m_winChancesOfLowerRows[Row]); }
    static void read(C& c, CInStream& in) { rec::F64::read(in, c.m_winChancesOfLowerRows[Row]); }
    static std::uint64_t size(const C&, std::uint32_t) { return 8; }
    static void unknown(C& c) { c.m_winChancesOfLowerRows[Row] = -1.0f; }
    static constexpr rec::Field<C> field(rec::Gate gate, void (*absent)(C&) = nullptr)
    {
        return F::custom("winChanceLow", gate, &write, &read, &size, absent);
    }
};

// Before 528 the bounty travels in the client part (514 to 527); a bounty read there marks
// the seat changed.
void writeOldBounty(const C& c, COutStream& out) { rec::Packed::write(out, c.m_bountyAmount); }
void readOldBounty(C& c, CInStream& in)
{
    rec::Packed::read(in, c.m_bountyAmount);
    if (c.m_bountyAmount != 0)
        c.markChanged();
}
std::uint64_t oldBountySize(const C& c, std::uint32_t pv) { return rec::Packed::size(c.m_bountyAmount, pv); }

constexpr rec::Field<C> kHead[] = {
    F::field<&C::m_clientFlags, rec::Raw>("clientFlags"),
    F::field<&C::m_playerId, rec::Id>("playerId"),
    F::field<&C::m_playerNick, rec::Text>("playerNick"),
    F::field<&C::m_playerAvatar, rec::VarId>("playerAvatar"),
    F::field<&C::m_playerRate, rec::Raw>("playerRate"),
    F::field<&C::m_displayName, rec::Text>("displayName"),
    F::field<&C::m_playerEntryIdx, rec::U8>("playerEntryIdx"),
    F::field<&C::m_entryCnt, rec::U8>("entryCnt"),
};

// -1.0 as the little-endian double a chance travels as: "not known".
constexpr rec::DefaultBytes kUnknownChance{0, 0, 0, 0, 0, 0, 0xF0, 0xBF};
// A function rather than a template argument: not every compiler takes a float there.
void unknownWinChance(C& c) { c.m_winChance = -1.0f; }

// The chances, combination names and insurance amounts: unknown, absent and zero but in an
// all-in or an insured hand, taken in one test where they all travel in their newest form.
using Run = rec::RunOf<C>;
constexpr rec::RunField<C> kChancesRun[] = {
    Run::entry(F::field<&C::m_winChance, rec::F64>("winChance"), &unknownWinChance, kUnknownChance),
    Run::off(RowChance<0>::field(rec::between(271, 471), &RowChance<0>::unknown)),
    Run::entry(RowChance<0>::field(rec::from(472)), &RowChance<0>::unknown, kUnknownChance),
    Run::entry(RowChance<1>::field(rec::from(472)), &RowChance<1>::unknown, kUnknownChance),
    Run::entry(RowChance<2>::field(rec::from(472)), &RowChance<2>::unknown, kUnknownChance),
    Run::off(flaggedText<&C::m_highCombinationName, C::cfHighName>("highCombinationName")),
    Run::off(flaggedText<&C::m_lowCombinationName, C::cfLowName>("lowCombinationName")),
    Run::off(RowTexts<kRowNamesBefore472>::field(rec::below(472))),
    Run::off(RowTexts<kRowNames>::field(rec::from(472))),
    Run::field<&C::m_insuranceTotalFee, rec::Packed, rec::zero>("insuranceTotalFee", rec::always, {0}),
    Run::field<&C::m_insuranceClaim, rec::Packed, rec::zero>("insuranceClaim", rec::always, {0}),
};
using ChancesRun = rec::DefaultRun<C, kChancesRun>;

// A country is set for most players, so it stays out of both runs.
constexpr rec::Field<C> kCountry[] = {
    F::field<&C::m_playerCountryId, rec::Id>("playerCountryId"),
};

// The call time and the mnemonics: none in nearly every seat.
constexpr rec::RunField<C> kCallTimeRun[] = {
    Run::field<&C::m_callTime, gs::ZigZag32, -1, -1>("callTime", rec::from(260), {0x01}),
    Run::field<&C::m_ctp, rec::Packed, rec::zero, rec::zero>("ctp", rec::from(260), {0}),
    Run::field<&C::m_ctf, rec::Bool8, rec::zero, rec::zero>("ctf", rec::from(261), {0}),
    Run::off(F::custom("bountyAmount", rec::between(514, 527), &writeOldBounty, &readOldBounty, &oldBountySize)),
    Run::off(flaggedText<&C::m_highCombinationMnemonic, C::cfHighMnemonic>("highCombinationMnemonic",
                                                                           rec::from(582))),
    Run::off(flaggedText<&C::m_lowCombinationMnemonic, C::cfLowMnemonic>("lowCombinationMnemonic", rec::from(582))),
    Run::off(RowTexts<kRowMnemonics>::field(rec::from(628))),
};
using CallTimeRun = rec::DefaultRun<C, kCallTimeRun>;

constexpr auto kFields = rec::joinFields<C>(kHead, ChancesRun::kFields, kCountry, CallTimeRun::kFields);

// The last version that adds or moves a field of the seat or of its card sets.
constexpr std::uint32_t kEveryFieldFrom =
    std::max({CBaseSeat::kNewestEdge, rec::newestEdge<C>(kFields), CCardsSet::kAuxiliaryCardsVersion});

bool sameChance(float a, float b)
{
    return a == b; // NaN is never equal
}

// "hcnl=" for row 1, "hcnl2=" and "hcnl3=" for the others; only rows whose bit is set.
void appendRowTexts(CStringUtf8& out, const char* tag, const HN& texts, const std::uint32_t (&bits)[3],
                    std::uint32_t flags)
{
    for (int i = 0; i < C::kLowerRows; ++i) {
        if (!(flags & bits[i]))
            continue;
        out.append(tag);
        if (i != 0)
            out.append(i + 1);
        out.append('=').append(texts[static_cast<std::size_t>(i)]);
    }
}

void appendNamed(CStringUtf8& out, const char* tag, const CStringUtf8& text)
{
    out.append(tag).append(text).append('\'');
}

} // namespace

const CClientSeat::LowerRowTexts& CClientSeat::lowerRowTexts() const noexcept
{
    static const LowerRowTexts none;
    return m_lowerRowTexts ? *m_lowerRowTexts : none;
}

CClientSeat::LowerRowTexts& CClientSeat::lowerRowTexts()
{
    if (!m_lowerRowTexts)
        m_lowerRowTexts = std::make_shared<LowerRowTexts>();
    else if (m_lowerRowTexts.use_count() > 1)
        m_lowerRowTexts = std::make_shared<LowerRowTexts>(*m_lowerRowTexts);
    return *m_lowerRowTexts;
}

void CClientSeat::setHighCombinationName(int row, const CStringUtf8& text)
{
    if (row == 0) {
        m_highCombinationName = text;
        m_clientFlags |= cfHighName;
    } else if (row >= 1 && row <= kLowerRows) {
        lowerRowTexts().highNames[static_cast<std::size_t>(row - 1)] = text;
        m_clientFlags |= kHighNameOfRow[row - 1];
    } else {
        return;
    }
    markChanged();
}

void CClientSeat::setLowCombinationName(int row, const CStringUtf8& text)
{
    if (row == 0) {
        m_lowCombinationName = text;
        m_clientFlags |= cfLowName;
    } else if (row >= 1 && row <= kLowerRows) {
        lowerRowTexts().lowNames[static_cast<std::size_t>(row - 1)] = text;
        m_clientFlags |= kLowNameOfRow[row - 1];
    } else {
        return;
    }
    markChanged();
}

CStringUtf8 CClientSeat::highCombinationNameOfLowerRow(int row) const
{
    return row >= 1 && row <= kLowerRows ? lowerRowTexts().highNames[static_cast<std::size_t>(row - 1)]
                                         : CStringUtf8();
}

CStringUtf8 CClientSeat::lowCombinationNameOfLowerRow(int row) const
{
    return row >= 1 && row <= kLowerRows ? lowerRowTexts().lowNames[static_cast<std::size_t>(row - 1)]
                                         : CStringUtf8();
}

float CClientSeat::winChanceOfLowerRow(int row) const
{
    return row >= 1 && row <= kLowerRows ? m_winChancesOfLowerRows[static_cast<std::size_t>(row - 1)] : -1.0f;
}

// In line: a seat about to be read clears them.
inline void CClientSeat::clearCombinationTexts() noexcept
{
    // Most seats have none: an empty text or absent row texts are left alone.
    const auto clearText = [](CStringUtf8& text) {
        if (!text.empty())
            text.clear();
    };
    clearText(m_highCombinationName);
    clearText(m_lowCombinationName);
    clearText(m_highCombinationMnemonic);
    clearText(m_lowCombinationMnemonic);
    if (m_lowerRowTexts)
        m_lowerRowTexts.reset();
}

void CClientSeat::clearCombinations()
{
    std::uint32_t presence = cfHighName | cfLowName | cfHighMnemonic | cfLowMnemonic;
    for (int i = 0; i < kLowerRows; ++i)
        presence |= kHighNameOfRow[i] | kLowNameOfRow[i] | kHighMnemonicOfRow[i] | kLowMnemonicOfRow[i];
    const bool hadAny = (m_clientFlags & presence) != 0;
    m_clientFlags &= ~presence;
    clearCombinationTexts();
    if (hadAny)
        markChanged();
}

void CClientSeat::assignFromPlayer(const CTablePlayerInfo& player)
{
    m_playerId = player.playerId;
    m_playerEntryIdx = player.playerEntryIdx;
    m_playerNick = player.playerNick;
    m_cashAmount = player.cash;
    m_playerRate = player.playerRate;
    m_playerAvatar = player.playerAvatar;
    m_lvl = player.playerLevel;
    m_displayName = player.displayName;
    m_playerCountryId = player.playerCountryId;
    m_entryCnt = player.entryCnt;
    m_flags = player.pro ? (m_flags | fPro) : (m_flags & ~std::uint32_t{fPro});
    m_flags = player.isSeatReserved ? (m_flags | fReserved) : (m_flags & ~std::uint32_t{fReserved});
    m_flags &= ~std::uint32_t{fFemale};
    m_flags |= fInDeal;
    markChanged();
}

void CClientSeat::resetForPreview(Funds cash, Funds minimum, bool inDeal)
{
    m_flags2 = 0;
    m_cashAmount = cash;
    m_betAmount = m_anteAmount = 0;
    m_points = 0;
    m_elapsedTurnSeconds = 0;
    m_numBanks = 0;
    m_squidNumWins = 0;
    m_auxNumber = kNoAuxNumber;
    m_cards.clear();
    m_discardedCards.clear();
    m_sharedPrizeType = kNoSharedPrize;
    m_flags = fChanged | ((inDeal && cash >= minimum) ? std::uint32_t{fInDeal} : 0u);
}

void CClientSeat::restoreDefaults()
{
    CBaseSeat::restoreDefaults();
    clearClientFields();
    m_playerCountryId = 0;
    m_winChance = -1.0f;
    m_winChancesOfLowerRows = {-1.0f, -1.0f, -1.0f};
}

void CClientSeat::prepareCompleteRead(std::uint32_t pv)
{
    // From the last version that adds or moves a field on, a complete read sets every field
    // but the grouping modes and the texts whose presence bit it finds clear. Before it,
    // fields that are not on the wire keep what they hold, so everything is restored.
    if (pv < kEveryFieldFrom) {
        restoreDefaults();
        return;
    }
    m_cards.setGroupingMode(CCardsSet::kNoGrouping);
    m_discardedCards.setGroupingMode(CCardsSet::kNoGrouping);
    clearCombinationTexts();
}

void CClientSeat::clearClientFields()
{
    m_clientFlags = 0;
    m_playerId = m_playerEntryIdx = m_entryCnt = m_playerAvatar = 0;
    m_playerRate = 0;
    m_insuranceTotalFee = m_insuranceClaim = m_ctp = 0;
    m_ctf = false;
    m_callTime = -1;
    m_playerNick.clear();
    m_displayName.clear();
    clearCombinationTexts();
}

void CClientSeat::write(COutStream& out) const
{
    if (isEmpty()) {
        out.writeByte(kEmpty);
    } else if (!isChanged()) {
        out.writeByte(kUnchanged);
    } else {
        out.writeByte(kComplete);
        CBaseSeat::write(out);
        rec::writeFields<C>(kFields, *this, out);
    }
}

void CClientSeat::read(CInStream& in)
{
    readAfterStatus(readStatus(in), in);
}

std::uint8_t CClientSeat::readStatus(CInStream& in)
{
    std::uint8_t status = 0;
    in.readByte(&status);
    return status;
}

void CClientSeat::readAfterStatus(std::uint8_t status, CInStream& in)
{
    if (status == kEmpty) {
        reset();
        clearClientFields();
    } else if (status == kComplete) {
        readComplete(in);
    } else {
        m_playerId = kUnchangedPlayerId;
    }
}

void CClientSeat::readComplete(CInStream& in)
{
    CBaseSeat::read(in);
    rec::readFieldsInline<C, kHead>(*this, in);
    ChancesRun::read(*this, in);
    rec::readFieldsInline<C, kCountry>(*this, in);
    CallTimeRun::read(*this, in);
}

std::uint64_t CClientSeat::size(std::uint32_t pv) const
{
    if (isEmpty() || !isChanged())
        return 1;
    return 1 + CBaseSeat::size(pv) + rec::sizeFields<C>(kFields, *this, pv);
}

std::vector<std::uint32_t> CClientSeat::versionEdges()
{
    std::vector<std::uint32_t> edges = CBaseSeat::versionEdges();
    const auto own = rec::gateEdges<C>(kFields);
    edges.insert(edges.end(), own.begin(), own.end());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

CStringUtf8 CClientSeat::toString(std::uint32_t pv) const
{
    if (isEmpty())
        return "--EMPTY--";
    if (!isChanged())
        return "--UNCHANGED--";
    CStringUtf8 out = CBaseSeat::toString(pv);
    out.append(" id=").append(m_playerId);
    out.append(" nk=").append(m_playerNick);
    out.append(" gnd=").append(isFemale() ? 'F' : 'M');
    out.append(" avt=").append(m_playerAvatar);
    out.append(" lvl=").append(m_lvl);
    out.append(" pr=").append(m_playerRate);
    out.append(" dn=").append(m_displayName);
    out.append(" pei=").append(m_playerEntryIdx);
    out.append(" ec=").append(m_entryCnt);
    if (m_clientFlags & cfHighName)
        appendNamed(out, " hcnu='", m_highCombinationName);
    if (m_clientFlags & cfLowName)
        appendNamed(out, " lcnu='", m_lowCombinationName);
    const LowerRowTexts& rows = lowerRowTexts();
    appendRowTexts(out, "hcnl", rows.highNames, kHighNameOfRow, m_clientFlags);
    appendRowTexts(out, "lcnl", rows.lowNames, kLowNameOfRow, m_clientFlags);
    if (m_winChance >= 0) {
        out.append(" wc=");
        gs::appendDouble(out, m_winChance);
    }
    for (int i = 0; i < kLowerRows; ++i) {
        const float chance = m_winChancesOfLowerRows[static_cast<std::size_t>(i)];
        if (!(chance >= 0))
            continue;
        out.append("wcLow");
        if (i != 0)
            out.append(i + 1);
        out.append('=');
        gs::appendDouble(out, chance);
    }
    out.append(" insFee=").append(m_insuranceTotalFee);
    out.append(" insClaim=").append(m_insuranceClaim);
    out.append(" playerCountryId=").append(m_playerCountryId);
    if (pv >= 260)
        out.append(" ct=").append(m_callTime).append(" ctp=").append(m_ctp);
    if (pv > 260)
        out.append(" ctf=").append(m_ctf ? '1' : '0');
    if (pv >= 514 && pv <= 527)
        out.append(" ba=").append(m_bountyAmount);
    if (m_numBanks != 0)
        out.append(" numBanks=").append(m_numBanks);
    if (pv > 581) {
        if (m_clientFlags & cfHighMnemonic)
            appendNamed(out, " hcmu='", m_highCombinationMnemonic);
        if (m_clientFlags & cfLowMnemonic)
            appendNamed(out, " lcmu='", m_lowCombinationMnemonic);
    }
    if (pv > 627) {
        appendRowTexts(out, "hcml", rows.highMnemonics, kHighMnemonicOfRow, m_clientFlags);
        appendRowTexts(out, "lcml", rows.lowMnemonics, kLowMnemonicOfRow, m_clientFlags);
    }
    out.append(" [").append(isRabbitHuntingPurchased() ? 'R' : '_').append(insuranceStatus()).append(']');
    if (!attributesEmpty())
        out.append(" attrs=").append(attributesToString(pv));
    return out;
}

bool CClientSeat::operator==(const CClientSeat& o) const
{
    return baseFieldsEqual(o) && m_clientFlags == o.m_clientFlags && m_playerId == o.m_playerId &&
           m_playerEntryIdx == o.m_playerEntryIdx && m_entryCnt == o.m_entryCnt && m_playerNick == o.m_playerNick &&
           m_playerAvatar == o.m_playerAvatar && m_playerRate == o.m_playerRate && m_displayName == o.m_displayName &&
           m_highCombinationName == o.m_highCombinationName && m_lowCombinationName == o.m_lowCombinationName &&
           sameChance(m_winChance, o.m_winChance) && m_playerCountryId == o.m_playerCountryId &&
           m_insuranceTotalFee == o.m_insuranceTotalFee && m_insuranceClaim == o.m_insuranceClaim &&
           m_callTime == o.m_callTime && m_ctp == o.m_ctp && m_ctf == o.m_ctf &&
           m_highCombinationMnemonic == o.m_highCombinationMnemonic &&
           m_lowCombinationMnemonic == o.m_lowCombinationMnemonic &&
           std::equal(m_winChancesOfLowerRows.begin(), m_winChancesOfLowerRows.end(),
                      o.m_winChancesOfLowerRows.begin(), sameChance) &&
           lowerRowTexts() == o.lowerRowTexts();
}

template struct ListHolderMaker<CClientSeat>;

} // namespace Poker
