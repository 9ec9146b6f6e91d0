#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/SmallList.h"
#include "protocol/serialization/Record.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Poker {

// The board of a table: the community cards, up to three lower rows (a hand run more than
// once), the pot and the rake.
class CDesk : public Record<CDesk> {
public:
    // A board or a row holds five cards at most in the common games: kept inline, so that
    // reading and copying a state's board allocates nothing.
    using Cards = SmallList<int, 6>;
    static constexpr int kRowCount = 3;

    CDesk() = default;

    Cards m_boardCards;
    std::array<Cards, kRowCount> m_rows;
    Funds m_pot = 0;
    Funds m_rake = 0;
    bool m_rakeHandle = false;
    Funds m_accumulatedAnte = 0;
    Funds m_bpam = 0;

    // Pot movements; negative funds, or more than the pot holds, raise ELogicError and
    // leave the pot as it was.
    void addFundsToPot(Funds funds);
    void moveFundsFromPot(Funds funds);
    void addRake(Funds funds) noexcept { m_rake += funds; }

    // Lower rows are numbered 1 to 3; any other number raises ELogicError.
    void addRowCard(int row, int code);
    void setRowCards(int row, const Cards& cards);
    const Cards& rowCards(int row) const;
    bool hasRowCards(int row) const;
    // Lower row 1..3, or the main board for any other number.
    const Cards& boardCards(int row = 0) const noexcept;
    void clearCards() noexcept;

    // The cards and the amounts of the hand; the later amounts do not count.
    bool operator==(const CDesk& other) const;
};
extern template struct RecordCodec<CDesk>;

} // namespace Poker
