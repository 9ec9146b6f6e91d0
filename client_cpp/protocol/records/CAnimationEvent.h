#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Poker {

// The lower-row mnemonics of one kind (rows 1..3) of a hand event. Only pots of a hand run
// on several boards carry them, and an event list is made for every game-state message: the
// texts live in a block made on the first write, so an event without them makes and drops
// no texts. Reads as an array of three texts; `= {}` empties them.
class CAnimationEventRowTexts {
public:
    static constexpr std::size_t kRows = 3;
    using Texts = std::array<vex::base::CStringUtf8, kRows>;

    CAnimationEventRowTexts() noexcept = default;
    CAnimationEventRowTexts(const CAnimationEventRowTexts& other);
    CAnimationEventRowTexts(CAnimationEventRowTexts&&) noexcept = default;
    CAnimationEventRowTexts& operator=(const CAnimationEventRowTexts& other);
    CAnimationEventRowTexts& operator=(CAnimationEventRowTexts&&) noexcept = default;
    // The texts of rows 1, 2, 3 in order; rows not given are empty, texts past the third
    // are ignored.
    CAnimationEventRowTexts& operator=(std::initializer_list<vex::base::CStringUtf8> texts);

    static constexpr std::size_t size() noexcept { return kRows; }
    const vex::base::CStringUtf8& operator[](std::size_t index) const noexcept;
    // Makes the block when the event has none.
    vex::base::CStringUtf8& operator[](std::size_t index);
    bool hasTexts() const noexcept { return m_texts != nullptr; }

    // Equal when every row's text is equal (no block equals three empty texts).
    bool operator==(const CAnimationEventRowTexts& other) const;

private:
    std::unique_ptr<Texts> m_texts;
};

// One event of a hand's event list: a card dealt, bets moved, a pot paid, an action ...
class CAnimationEvent : public Record<CAnimationEvent> {
public:
    // Event types that the records and their factories use.
    enum Type : std::int32_t {
        atNone = 0,
        atCardToPlayer = 1,
        atCardToTable = 2,
        atBetsToPot = 3,
        atChangeBet = 4,
        atChangeDealer = 5,
        atChangeActive = 6,
        atPotToPlayer = 7,
        atPotToRake = 8,
        atPlayerAction = 9,
        atPlayerWon = 10,
        atSingleBetToPot = 11,
        atPotToCash = 12,
        atTableMessage = 15,
        atCardToWidow = 16,
        atPause = 18,
        atBetToWinner = 19,
        atBetToRake = 22,
        atAnteToPot = 23,
        atChangeAnte = 24,
        atHiddenCardReplaced = 50,
    };
    static constexpr std::uint32_t kNoSeat = 255;
    static constexpr int kRowCount = 3;

    // Provided (not defaulted), so that a list of new events is not zero-filled first.
    CAnimationEvent() noexcept {}
    explicit CAnimationEvent(std::int32_t type) : m_type(type) {}

    using Record<CAnimationEvent>::read;
    // Events without mnemonics or a table message (bets, cards, pots collected: nearly every
    // event of a hand) skip the entries that only those carry.
    void read(CInStream& in) override;

    std::int32_t m_type = atNone;
    std::uint32_t m_seatIndex = kNoSeat;
    std::uint64_t m_playerId = 0;
    std::int32_t m_action = 0;
    Funds m_funds = 0;
    Funds m_extraFunds = 0;
    vex::base::CStringUtf8 m_textParam;
    vex::base::CStringUtf8 m_highCMnemoU; // also the markers "UB" (uncalled bet) and "TO" (time-out)
    vex::base::CStringUtf8 m_lowCMnemoU;
    CAnimationEventRowTexts m_highCMnemoL;
    CAnimationEventRowTexts m_lowCMnemoL;
    std::vector<std::uint64_t> m_extraData; // attached by the game state; not on the wire
    vex::base::CStringUtf8 m_tableMessage;

    // Events that carry combination mnemonics: pots paid, actions, wins.
    bool hasMnemonics() const noexcept { return typeHasMnemonics(m_type); }
    static bool typeHasMnemonics(std::int32_t type) noexcept
    {
        return type == atPotToPlayer || type == atPlayerAction || type == atPlayerWon || type == atPotToCash;
    }
    bool isUncalledBet() const noexcept;
    bool isTimeOutAction() const noexcept;
    // The mnemonic of lower row 1..3; empty for any other row.
    vex::base::CStringUtf8 highCMnemoL(int row) const;
    vex::base::CStringUtf8 lowCMnemoL(int row) const;

    static CAnimationEvent makeCardToPlayerEvent(std::uint32_t seatIndex);
    static CAnimationEvent makeCardToTableEvent(std::int32_t card);
    static CAnimationEvent makeChangeBetEvent(std::uint32_t seatIndex, Funds funds);
    static CAnimationEvent makeChangeDealerEvent(std::uint32_t seatIndex);
    static CAnimationEvent makePotToPlayerEvent(std::uint32_t seatIndex, Funds funds, std::int32_t action,
                                                Funds extraFunds, bool uncalled);
    static CAnimationEvent makePotToRakeEvent(Funds funds, std::int32_t action);
    static CAnimationEvent makeCardToWidowEvent(std::uint32_t seatIndex, std::int32_t card);
    static CAnimationEvent makePauseEvent(Funds milliseconds);
    static CAnimationEvent makeBetToWinnerEvent(std::uint32_t seatIndex, std::int32_t action, Funds funds);
    static CAnimationEvent makeBetToRakeEvent(std::uint32_t seatIndex, Funds funds);
    static CAnimationEvent makeChangeAnteEvent(std::uint32_t seatIndex, Funds funds);
    static CAnimationEvent makeHiddenCardReplacedEvent(std::uint32_t seatIndex, std::int32_t card);

    bool operator==(const CAnimationEvent& other) const;
};
extern template struct RecordCodec<CAnimationEvent>;

} // namespace Poker
