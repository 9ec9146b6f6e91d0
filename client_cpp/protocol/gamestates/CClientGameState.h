#pragma once

#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/CChineseHandResults.h"
#include "protocol/records/CChineseP2PResult.h"
#include "protocol/records/CChinesePlayerHandResults.h"
#include "protocol/gamestates/SparseList.h"
#include "protocol/gamestates/SparseText.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The game state of the poker family (hold'em, omaha, draw, stud, Chinese poker, mixed
// games): the base plus pots and rakes, blind seats, combination texts, Chinese results,
// batch counters, lower board rows and the per-hand specials (bomb pot, cash drop, squid,
// cucurucho).
class CClientGameState : public CClientGameStateBase {
public:
    static constexpr const char* kWireName = "CClientGameState";

    // Table flags of the poker family.
    enum PokerFlag : std::uint32_t { tfRunMoreThanOnce = 0x1, tfLosingHand = 0x2, tfCucurucho = 0x80, tfSquid = 0x100 };

    // Main pot first; a hand rarely has more than a few side pots.
    using PotList = SmallList<Funds, 4>;
    PotList m_sidePots{0};
    PotList m_rakes{0};
    std::uint64_t m_SBIdx = kNoSeat;
    std::uint64_t m_BBIdx = kNoSeat;
    // Empty in nearly every state: held out of line, a pointer each.
    SparseText m_highCName;
    SparseText m_lowCName;
    SparseText m_highCMnemo;
    SparseText m_lowCMnemo;
    SparseList<CChineseP2PResult> m_chineseP2PResults;
    SparseList<CChinesePlayerHandResults> m_chinesePlayerHandResults;
    SparseList<CChineseHandResults> m_chineseHandResults;
    std::uint64_t m_chineseBatchHandsCount = 0;
    std::uint64_t m_chineseBatchHandNumber = 0;
    std::uint64_t m_mixedGameBatchHandsCount = 0;
    std::uint64_t m_mixedGameBatchHandNumber = 0;
    std::int32_t m_lowerCard = 0;
    std::uint64_t m_LowerRowsN = 0;
    std::uint32_t m_bombPotState = 0;
    Funds m_bombPotAnte = 0;
    std::uint64_t m_cucuruchoIndex = kNoSeat;
    std::uint32_t m_squidMaxAmount = 0;
    Funds m_CashDropAmount = 0;
    Funds m_maxBetThreshold = 0;

    CClientGameState() : CClientGameState(0) {}
    explicit CClientGameState(std::uint64_t seatCount) : CClientGameStateBase(seatCount) {}
    CClientGameState(const CClientGameState&) = default;
    // Every field, the action amounts included (the base's own copy assignment leaves those).
    CClientGameState& operator=(const CClientGameState& other) { return *this = CClientGameState(other); }
    CClientGameState& operator=(CClientGameState&&) = default;

    using CClientGameStateBase::read;
    // Unlike the other states, "skipBase" stamps the receive time too.
    void read(CInStream& in, const vex::base::CStringUtf8& mode) override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    // Every version at which the base or the poker part changes.
    static std::vector<std::uint32_t> versionEdges();

    std::unique_ptr<CClientGameStateBase> clone() const override;
    void applyEventBegin(const Events& events, std::size_t index, const CClientGameStateBase& target, bool combined,
                         bool immediate) override;
    void applyEventEnd(const Events& events, std::size_t index, const CClientGameStateBase& target, bool combined,
                       bool immediate) override;
    void clearPot() override;
    bool equals(const CClientGameStateBase& other) const override;
    bool checkSeatChange(std::int32_t& kind, std::uint64_t fromIdx, std::uint64_t toIdx,
                         std::uint64_t playerId) const override;

    // Lower board rows to show; 0 when the board is dealt once.
    std::uint64_t boardRowsCount() const;
    Funds clientMaxBet() const;
    Funds maxBetAmount() const;
    // The combination text of a seat: its line of `highCName` and, for a Chinese hand, the row.
    vex::base::CStringUtf8 combinationName(std::uint64_t seatIndex, std::uint64_t row) const;
    vex::base::CStringUtf8 clientCombinationName(std::uint64_t row) const;
    CChineseP2PResult chineseNetPoints(std::uint64_t seatIndex) const;
    void clearSeatBets();
    void addCollectedToPot();

protected:
    const OwnPart* ownPart() const override;

private:
    void regroupFromTarget(std::uint64_t seat, const CClientGameState& target);
    void collectBets();
    void collectAntes();
    void collectSingleBet(CClientSeat& seat);
    void potToPlayerOrRake(const CAnimationEvent& e, const CClientGameState& target, bool combined);
    void showRows(const CClientGameState& target);
};

} // namespace Poker
