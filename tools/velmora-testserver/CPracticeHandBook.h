#pragma once

#include "CPracticeTable.h"

#include "base/CStringUtf8.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/records/CTableInfo.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace velmora::testserver {

// The hands the practice tables dealt, each as every person dealt in saw it (bots ask for no
// replays): what the hand lists and the replays are answered from. Only the newest `capacity`
// hands are kept.
class CPracticeHandBook {
public:
    using Events = std::vector<Poker::CAnimationEvent>;

    struct Step {
        Poker::CClientGameState state;
        Events events;
    };
    // One person's part in a hand.
    struct Part {
        int seat = practice::kNoSeat;
        std::vector<int> cards;
        practice::Chips won = 0;
        std::vector<Step> steps; // the states as that person was sent them
    };
    struct Hand {
        std::uint64_t gameId = 0;
        Poker::CTableInfo table;
        vex::base::CStringUtf8 start; // date-time texts; the end stays empty while the hand runs
        vex::base::CStringUtf8 end;
        std::vector<int> board;
        practice::Chips pot = 0; // what the winners shared
        std::vector<vex::base::CStringUtf8> winners;
        std::map<practice::PlayerId, Part> parts;

        bool finished() const { return !end.empty(); }
    };

    explicit CPracticeHandBook(std::size_t capacity = 300) : m_capacity(capacity) {}

    // One step of a table, after any change: the hand's state as each of its people sees it.
    // Steps between hands (`tableState` wait start) belong to no hand.
    void record(const practice::CPracticeTable& table, std::int32_t tableState, const Events& events,
                std::int64_t nowMillis);

    const Hand* find(std::uint64_t gameId) const;
    // The player's hands, newest first: at one table, or at every table for 0.
    std::vector<const Hand*> handsOf(practice::PlayerId player, std::uint64_t tableId) const;

private:
    Hand* open(const practice::CPracticeTable& table, std::uint64_t gameId);
    static void close(Hand& hand, const practice::CPracticeTable& table);

    std::size_t m_capacity;
    std::map<std::uint64_t, std::unique_ptr<Hand>> m_hands;
    std::deque<std::uint64_t> m_order; // oldest first
};

} // namespace velmora::testserver
