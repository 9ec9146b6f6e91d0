#pragma once

#include "base/CStringUtf8.h"
#include "protocol/gamestates/ClientSeatList.h"
#include "protocol/gamestates/SparseText.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CDesk.h"
#include "protocol/records/SmallList.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Poker {

class CAnimationEvent;

// The plain values of a game state (amounts, indices, ids, timers, flags), kept together
// in one trivially copyable block: a state is copied and moved for every message of a hand,
// and one block copies in a few wide moves where the same members scattered among the
// lists and texts would each take their own.
struct CClientGameStateValues {
    static constexpr std::uint64_t kNoSeat = 255;

    std::int32_t m_tableState = 0;
    std::int32_t m_gameType = 0;
    std::int32_t m_potType = 'F';
    Funds m_SB = 0;
    Funds m_BB = 0;
    Funds m_ante = 0;
    std::uint64_t m_dealerIdx = kNoSeat;
    std::uint64_t m_activeIdx = kNoSeat;
    std::uint64_t m_clientIdx = kNoSeat;
    std::uint64_t m_playerEntryIdx = 0;
    std::uint64_t m_gameId = 0;
    std::uint64_t m_tableId = 0;
    std::uint64_t m_tournId = 0;
    std::uint32_t m_tournLevel = 0;
    std::uint32_t m_roundN = 0;
    std::uint32_t m_numberOfRaises = 0;
    std::int32_t m_tablePauseType = 'N';
    double m_pausedSec = -1.0;
    double m_pauseDurSec = 0;
    double m_secPerMove = 0;
    double m_secRemains = 0;
    double m_secTimeBank = 0;
    double m_secSitOut = 0;
    double m_secSeatTimeBank = 0;
    Funds m_collectedBets = 0; // not on the wire
    std::uint32_t m_flags = 0;
    std::uint64_t m_fastFoldRealTableId = 0;
    double m_secFromStart = 0;
    Funds m_callFunds = 0;
    Funds m_minRaiseFunds = 0;
    Funds m_maxRaiseFunds = 0;
    Funds m_stepFunds = 0;
    Funds m_maxBet = 0;
    double m_lastEvent = 0;
};

// The client's picture of one table at one moment of a hand: seats, board, blinds, turn
// timers and pause. The common base of the game state of every game; a protocol record.
// A hand is replayed on copies: for each event, the begin phase (immediate flag false) and
// then the end phase (immediate flag true) move the state towards the newer target state.
class CClientGameStateBase : public ISerializable, public CClientGameStateValues {
public:
    using Events = std::vector<CAnimationEvent>;
    // Table flags the base names in its text form; 0x40 marks the start of a hand.
    enum TableFlag : std::uint32_t { tfA = 0x4, tfF = 0x8, tfJ = 0x20, tfHandStart = 0x40 };

    ClientSeatList m_seats;
    CDesk m_desk;
    std::set<std::int32_t> m_availableActions;
    SparseText m_tableMessage; // not on the wire; nearly always empty
    // One amount per seat (a full table has 10).
    SmallList<Funds, 10> m_seatRakes;
    vex::base::CStringUtf8 m_receiveTime; // not on the wire

    CClientGameStateBase() : CClientGameStateBase(0) {}
    explicit CClientGameStateBase(std::uint64_t seatCount);
    CClientGameStateBase(const CClientGameStateBase&) = default;
    // Copies every base field except the five action amounts (a freshly read base part is
    // moved into a state of the right game this way).
    CClientGameStateBase& operator=(const CClientGameStateBase& other);
    CClientGameStateBase& operator=(CClientGameStateBase&& other) noexcept;
    ~CClientGameStateBase() override;

    // What a derived state carries after the base part: its own field table, walked by these
    // functions (gs::OwnPartOf builds them). The base itself has none.
    struct OwnPart {
        void (*check)(const CClientGameStateBase&, std::uint32_t protocolVersion);
        void (*write)(const CClientGameStateBase&, COutStream&);
        void (*read)(CClientGameStateBase&, CInStream&);
        std::uint64_t (*size)(const CClientGameStateBase&, std::uint32_t protocolVersion);
    };

    // --- ISerializable ------------------------------------------------------------------------
    // The base part, then the own part; the own part's refusals (oversized lists) run before
    // anything is written, and a read stamps the receive time once at the end.
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    // "skipBase" reads the own part alone and leaves the receive time; a state without an
    // own part (the base itself) reads everything in every mode.
    void read(CInStream& in, const vex::base::CStringUtf8& mode) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();

    // --- the game state's slots ---------------------------------------------------------------
    virtual std::unique_ptr<CClientGameStateBase> clone() const;
    virtual const CClientSeat& clientSeatOrEmpty() const;
    virtual void applyEventBegin(const Events& events, std::size_t index, const CClientGameStateBase& target,
                                 bool combined, bool immediate);
    virtual void applyEventEnd(const Events& events, std::size_t index, const CClientGameStateBase& target,
                               bool combined, bool immediate);
    virtual void clearPot();
    bool isEqual(const CClientGameStateBase& other) const { return equals(other); }
    virtual bool equals(const CClientGameStateBase& other) const;
    virtual bool checkSeatChange(std::int32_t& kind, std::uint64_t fromIdx, std::uint64_t toIdx,
                                 std::uint64_t playerId) const;
    // Each seat received as unchanged becomes the previous state's seat at the same index
    // (shared, not copied); seats beyond the previous state's stay as read.
    void takeUnchangedSeatsFrom(const CClientGameStateBase& previous);
    // False for the casino states, which keep their client seat apart from the seat list.
    virtual bool usesSeatList() const { return true; }

    // --- counters -----------------------------------------------------------------------------
    std::uint32_t occupiedSeatsCount() const;
    std::uint64_t inDealSeatsCount() const;
    std::uint32_t allInSeatsCount(Funds threshold) const;
    std::uint64_t sharePrizeSeatsCount() const;
    Funds maxCash() const;
    Funds minCash() const;
    std::uint64_t minCardsInDeal() const;
    std::uint64_t seatIndexOfPlayer(std::uint64_t playerId) const;
    Funds seatRakeOfPlayer(const CClientSeat& seat) const;

    // --- resets and setters -------------------------------------------------------------------
    void resetActiveSeat();
    void leaveClientSeat();
    void clearBoard();
    void clearSeatCards();
    void resetRound() { m_roundN = 0; }
    void resetTableState() { m_tableState = 0; }
    void setActiveIdx(std::uint64_t index) { m_activeIdx = index; }
    void setClientIdx(std::uint64_t index) { m_clientIdx = index; }
    void setTableState(std::int32_t state) { m_tableState = state; }
    void startTimeBank();
    void addBoardCard(int card) { m_desk.m_boardCards.push_back(card); }

    // --- the action amounts, which the derived states carry on the wire ------------------------
    vex::base::CStringUtf8 actionAmountsText() const;
    void readActionAmounts(CInStream& in, std::uint32_t sinceVersion);
    void writeActionAmounts(COutStream& out, std::uint32_t sinceVersion) const;
    std::uint64_t actionAmountsSize() const;

protected:
    // The seat an event acts on: its seat index, or seat 0 when that is not a seat (logged
    // once per event as a warning); std::out_of_range when the state has no seat at all.
    CClientSeat& eventSeat(const CAnimationEvent& e);
    std::uint64_t eventSeatIndex(const CAnimationEvent& e) const;
    CClientSeat& seatAt(std::uint64_t index);
    void dealCardToSeat(const Events& events, std::size_t index, std::uint64_t seat,
                        const CClientGameStateBase& target, bool combined);
    void takeCardsToWidow(const CAnimationEvent& e, bool combined);
    // The target's card at a seat and position, when both states have them.
    void turnHiddenCard(const CClientGameStateBase& target, std::uint64_t seat, std::uint64_t position);

    // Pieces of the text forms that the derived states share.
    void appendSeatLines(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const;
    void appendAvailableActions(vex::base::CStringUtf8& out) const;
    void appendSeatRakes(vex::base::CStringUtf8& out) const;
    // "tablePauseType=" and the timers; `sitOutTag` null leaves the sit-out time out.
    void appendPauseLine(vex::base::CStringUtf8& out, const char* sitOutTag, bool withSeatTimeBank) const;
    // "Flags=[" and the letters A and F (and J when asked).
    void appendFlags(vex::base::CStringUtf8& out, bool withJ) const;
    virtual const OwnPart* ownPart() const { return nullptr; }

    // The base part alone, without the receive time: a derived state reads its own part
    // after it and stamps the time once at the end.
    void readBaseFields(CInStream& in);
    void stampReceiveTime();
};

} // namespace Poker
