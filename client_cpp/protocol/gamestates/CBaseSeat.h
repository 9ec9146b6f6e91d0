#pragma once

#include "protocol/cards/CCardsSet.h"
#include "protocol/serialization/CAttributesMixin.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The part of a seat that every seat has: stack, bet and ante, cards, points and two words of
// status flags. Every operation that changes a field sets the changed marker, so that only
// changed seats travel completely.
class CBaseSeat : public ISerializable, public CAttributesMixin {
public:
    // First flag word.
    enum Flag : std::uint32_t {
        fAway = 0x1,
        fInDeal = 0x2,
        fHasBet = 0x4,
        fChineseInDealFrozen = 0x8,
        fBlindToComePosted = 0x10,
        fChatDisabled = 0x20,
        fFemale = 0x40,
        fReserved = 0x80,
        fTmpDisconnected = 0x100,
        fWaitingBB = 0x200,
        fChanged = 0x8000,
        fChinesePlayed = 0x10000,
        fChineseInvalid = 0x20000,
        fChineseSurrendered = 0x40000,
        fChineseNaturalMask = 0x380000,
        fChineseFantasyLandMask = 0x1C00000,
        fShouldConfirmPlaying = 0x2000000,
        fPlayingConfirmed = 0x4000000,
        fSharePrize = 0x8000000,
        fPro = 0x10000000,
        fExtraActionTimeApplied = 0x20000000,
        fTimeActionUsed = 0x40000000,
    };
    // Second flag word.
    enum Flag2 : std::uint32_t {
        f2FastFolded = 0x1,
        f2FastFoldedNextRound = 0x2,
        f2AcceptedRunItTwice = 0x4,
        f2PendingStandup = 0x8,
        f2ReadyForStandup = 0x10,
        f2AcceptedInsurance = 0x20,
        f2WaitingBBPended = 0x40,
        f2ManualAway = 0x80,
        f2PendingGetCash = 0x100,
        f2AllIn = 0x200,
        f2MadeFold = 0x1000,
        f2WonHand = 0x2000,
        f2SeatChangeBlocked = 0x4000,
        f2PendingReturnCash = 0x8000,
        f2LowCashToPlay = 0x10000,
    };
    static constexpr std::uint32_t kNoAuxNumber = 0xFFFFFFFFu;
    static constexpr std::int32_t kNoSharedPrize = '_';

    CCardsSet m_cards;
    CCardsSet m_discardedCards;
    std::uint32_t m_flags = 0;
    std::uint32_t m_flags2 = 0;
    Funds m_cashAmount = 0;
    Funds m_betAmount = 0;
    Funds m_anteAmount = 0;
    Funds m_bountyAmount = 0;
    Funds m_squidBlockedEntryFee = 0;
    std::uint32_t m_squidNumWins = 0;
    std::int32_t m_points = 0;
    std::uint32_t m_auxNumber = kNoAuxNumber;
    std::uint32_t m_elapsedTurnSeconds = 0;
    std::uint64_t m_lvl = 0;
    std::int32_t m_sharedPrizeType = kNoSharedPrize;
    std::uint32_t m_numBanks = 0;
    std::uint64_t m_cutDeckPosition = 0;
    std::int32_t m_la = 0;

    // --- the seat's own slots ---------------------------------------------------------------
    // Not every field (see CClientSeat's empty form).
    virtual void reset();
    virtual bool isPlayerOn() const = 0;
    // In the hand: a player with money (or bet, ante or cards) who is neither waiting for the
    // big blind, away (unless `ignoreAway` or pending stand-up) nor only holding a reservation.
    virtual bool isInGame(bool ignoreAway, Funds minimumCash) const;
    virtual std::uint64_t playerId() const { return 0; }

    // --- queries ----------------------------------------------------------------------------
    bool isEmpty() const;
    bool isChanged() const noexcept { return (m_flags & fChanged) != 0; }
    bool isInDeal() const noexcept { return (m_flags & fInDeal) != 0; }
    bool isAllIn() const noexcept { return (m_flags2 & f2AllIn) != 0; }
    bool isCardsShown(bool requireInDeal) const;

    // --- changes (each sets the changed marker) ---------------------------------------------
    void markChanged() noexcept { m_flags |= fChanged; }
    void setFlag(std::uint32_t mask, bool on) noexcept;
    void setFlag2(std::uint32_t mask, bool on) noexcept;
    void addCard(int card);
    // std::out_of_range when there is no card at the position.
    void setCard(std::size_t position, int card);
    void setCards(const CCardsSet& cards);
    // Positions refer to the card list before any removal; a position beyond it is skipped.
    void removeCardsAt(std::vector<std::size_t> positions);
    void addCash(Funds amount);
    void subtractCash(Funds amount);
    void moveCashToBet(Funds amount);
    void addBet(Funds amount);
    void subtractBet(Funds amount);
    void clearBet();
    void addAnte(Funds amount);
    void clearAnte();

    // --- wire and text ----------------------------------------------------------------------
    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    // Never throws: odd values are printed escaped.
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();
    // The last of versionEdges, known when compiling (checked against the field table).
    static constexpr std::uint32_t kNewestEdge = 655;

    // The fields that seat equality compares (auxNumber does not take part).
    bool baseFieldsEqual(const CBaseSeat& other) const;

protected:
    // Every field back to its initial value, keeping the buffers of the lists.
    void restoreDefaults();

    CBaseSeat() = default;
    CBaseSeat(const CBaseSeat&) = default;
    CBaseSeat& operator=(const CBaseSeat&) = default;
};

} // namespace Poker
