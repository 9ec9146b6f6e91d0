#include "cdm/games/EventNormalisation.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>

namespace Poker::cdm {

namespace {

using Events = std::vector<CAnimationEvent>;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

enum EventType : std::int32_t {
    kCardToPlayer = 1,
    kCardToTable = 2,
    kBetsToPot = 3,
    kChangeBet = 4,
    kChangeDealer = 5,
    kChangeActive = 6,
    kPotToPlayer = 7,
    kPotToRake = 8,
    kPlayerAction = 9,
    kSingleBetToPot = 11,
    kPotToCash = 12,
    kCardToWidow = 16,
    kPause = 18,
    kBetToWinner = 19,
    kHighlightSeat = 20,
    kMarkSeat = 21,
    kBetToRake = 22,
    kAnteToPot = 23,
    kChangeAnte = 24,
    kWinningBetToCash = 32,
    kHiddenCardReplaced = 50,
};

using Params = std::vector<std::uint64_t>;
auto word(std::int64_t value)
{
    return static_cast<std::uint64_t>(value);
}

// What a merged event leaves in the merge parameters of the event it joins.
using Appender = void (*)(Params&, const CAnimationEvent&);
void fundsSeat(Params& p, const CAnimationEvent& e)
{
    p.insert(p.end(), {word(e.m_funds), e.m_seatIndex});
}
void actionSeatFundsTimeOut(Params& p, const CAnimationEvent& e)
{
    p.insert(p.end(), {word(e.m_action), e.m_seatIndex, word(e.m_funds), e.isTimeOutAction() ? 1u : 0u});
}
void action(Params& p, const CAnimationEvent& e)
{
    p.push_back(word(e.m_action));
}
void seat(Params& p, const CAnimationEvent& e)
{
    p.push_back(e.m_seatIndex);
}
void seatAction(Params& p, const CAnimationEvent& e)
{
    p.insert(p.end(), {e.m_seatIndex, word(e.m_action)});
}
void potToPlayer(Params& p, const CAnimationEvent& e)
{
    p.insert(p.end(),
             {e.m_seatIndex, word(e.m_funds), word(e.m_action), e.isUncalledBet() ? 1u : 0u, word(e.m_extraFunds)});
}
void potToCash(Params& p, const CAnimationEvent& e)
{
    p.insert(p.end(), {e.m_seatIndex, word(e.m_funds), e.isUncalledBet() ? 1u : 0u});
}
void seatFunds(Params& p, const CAnimationEvent& e)
{
    p.insert(p.end(), {e.m_seatIndex, word(e.m_funds)});
}
void seatFundsAction(Params& p, const CAnimationEvent& e)
{
    p.insert(p.end(), {e.m_seatIndex, word(e.m_funds), word(e.m_action)});
}
void seatOn(Params& p, const CAnimationEvent& e)
{
    p.insert(p.end(), {e.m_seatIndex, e.m_action != 0 ? 1u : 0u});
}

// Which later event joins event k next (kNone when none does).
using Picker = std::size_t (*)(const Events&, std::size_t k, const std::map<std::uint64_t, int>& cardsPerSeat,
                               const AnimationOptions& options);

// The next event of k's type; with `stop`, none past an event that ends k's group.
template <bool (*Stop)(const CAnimationEvent& k, const CAnimationEvent& e)>
std::size_t nextOfSameType(const Events& events, std::size_t k, const std::map<std::uint64_t, int>&,
                           const AnimationOptions&)
{
    for (std::size_t j = k + 1; j < events.size(); ++j) {
        if (Stop(events[k], events[j]))
            return kNone;
        if (events[j].m_type == events[k].m_type)
            return j;
    }
    return kNone;
}
bool never(const CAnimationEvent&, const CAnimationEvent&)
{
    return false;
}
bool betsGoToPot(const CAnimationEvent& k, const CAnimationEvent& e)
{
    return e.m_type == kBetsToPot || (e.m_type == kSingleBetToPot && e.m_seatIndex == k.m_seatIndex);
}
bool antesGoToPot(const CAnimationEvent&, const CAnimationEvent& e)
{
    return e.m_type == kAnteToPot;
}
// Player actions group by action value: every later action of the same kind.
std::size_t nextSameAction(const Events& events, std::size_t k, const std::map<std::uint64_t, int>&,
                           const AnimationOptions&)
{
    for (std::size_t j = k + 1; j < events.size(); ++j)
        if (events[j].m_type == kPlayerAction && events[j].m_action == events[k].m_action)
            return j;
    return kNone;
}

// A deal goes round the table: while a seat still gets its cards one by one, its next card and
// the cards of seats already in the group wait for the next round.
std::size_t nextDealtCard(const Events& events, std::size_t k, const std::map<std::uint64_t, int>& cardsPerSeat,
                          const AnimationOptions& options)
{
    const Params& group = events[k].m_extraData;
    for (std::size_t j = k + 1; j < events.size(); ++j) {
        const CAnimationEvent& e = events[j];
        if (e.m_type != kCardToPlayer)
            continue;
        const auto count = cardsPerSeat.find(e.m_seatIndex);
        const bool single = count != cardsPerSeat.end() && count->second <= options.maxCardToPlayerSingleAnimations;
        const bool taken = e.m_seatIndex == events[k].m_seatIndex ||
                           std::find(group.begin(), group.end(), e.m_seatIndex) != group.end();
        if (single && taken)
            continue;
        return j;
    }
    return kNone;
}

// Highlights and marks group while they switch the same way.
std::size_t nextSameSwitch(const Events& events, std::size_t k, const std::map<std::uint64_t, int>&,
                           const AnimationOptions&)
{
    for (std::size_t j = k + 1; j < events.size(); ++j)
        if (events[j].m_type == events[k].m_type)
            return (events[j].m_action != 0) == (events[k].m_action != 0) ? j : kNone;
    return kNone;
}

// A later pause is the same pause when it follows the same kind of event as this one, or
// directly follows a pause of the same length.
std::size_t nextSamePause(const Events& events, std::size_t k, const std::map<std::uint64_t, int>&,
                          const AnimationOptions&)
{
    const std::int32_t before = k == 0 ? 0 : events[k - 1].m_type;
    for (std::size_t j = k + 1; j < events.size(); ++j) {
        if (events[j].m_type != kPause)
            continue;
        const CAnimationEvent& prior = events[j - 1];
        if (prior.m_type == before || (prior.m_type == kPause && prior.m_funds == events[k].m_funds))
            return j;
    }
    return kNone;
}

enum class When { Always, CardToPlayer, CardToWidow, PotsTogether };

struct GroupRule {
    std::int32_t type;
    When when;
    Picker pick;
    Appender append; // null: the merged event leaves nothing
};

bool applies(When when, const AnimationOptions& options)
{
    switch (when) {
    case When::Always:
        return true;
    case When::CardToPlayer:
        return options.parallelCardToPlayer;
    case When::CardToWidow:
        return options.parallelCardToWidow;
    case When::PotsTogether:
        return !options.sequentialPotToPlayer;
    }
    return false;
}

// Groups every state keeps: bets, antes and actions of one betting round.
constexpr GroupRule kRoundGroups[] = {
    {kChangeBet, When::Always, &nextOfSameType<betsGoToPot>, &fundsSeat},
    {kChangeAnte, When::Always, &nextOfSameType<antesGoToPot>, &fundsSeat},
    {kPlayerAction, When::Always, &nextSameAction, &actionSeatFundsTimeOut},
};

// Groups played in parallel when the configuration asks for parallel animations.
constexpr GroupRule kParallelGroups[] = {
    {kCardToTable, When::Always, &nextOfSameType<never>, &action},
    {kCardToPlayer, When::CardToPlayer, &nextDealtCard, &seat},
    {kCardToWidow, When::CardToWidow, &nextOfSameType<never>, &seatAction},
    {kHiddenCardReplaced, When::CardToPlayer, &nextOfSameType<never>, &seatAction},
    {kPotToPlayer, When::PotsTogether, &nextOfSameType<never>, &potToPlayer},
    {kPotToCash, When::PotsTogether, &nextOfSameType<never>, &potToCash},
    {kWinningBetToCash, When::PotsTogether, &nextOfSameType<never>, &seatFunds},
    {kPotToRake, When::Always, &nextOfSameType<never>, &seatFundsAction},
    {kBetToWinner, When::Always, &nextOfSameType<never>, &seatFundsAction},
    {kBetToRake, When::Always, &nextOfSameType<never>, &seatFunds},
    {kPause, When::Always, &nextSamePause, nullptr},
    {kHighlightSeat, When::Always, &nextSameSwitch, &seatOn},
    {kMarkSeat, When::Always, &nextSameSwitch, &seatOn},
};

template <std::size_t N>
void mergeGroups(Events& events, const GroupRule (&rules)[N], const std::map<std::uint64_t, int>& cardsPerSeat,
                 const AnimationOptions& options)
{
    for (std::size_t k = 0; k < events.size(); ++k) {
        const auto rule = std::find_if(std::begin(rules), std::end(rules),
                                       [&](const GroupRule& r) { return r.type == events[k].m_type; });
        if (rule == std::end(rules) || !applies(rule->when, options))
            continue;
        for (std::size_t m; (m = rule->pick(events, k, cardsPerSeat, options)) != kNone;) {
            if (rule->append)
                rule->append(events[k].m_extraData, events[m]);
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(m));
        }
    }
}

// The table animates the turn moving only to the seat whose turn it now is, and only with a
// move clock running.
void dropStrayTurnChanges(Events& events, const CClientGameStateBase& state)
{
    std::erase_if(events, [&](const CAnimationEvent& e) {
        return e.m_type == kChangeActive && (e.m_seatIndex != state.m_activeIdx || state.m_secPerMove == 0);
    });
}

} // namespace

void normaliseEvents(Events& events, const CClientGameStateBase& state, const CClientGameStateBase& previous,
                     const AnimationOptions& options)
{
    const std::map<std::uint64_t, int> none;
    if (events.size() >= 2) {
        mergeGroups(events, kRoundGroups, none, options);
        dropStrayTurnChanges(events, state);
    }
    std::map<std::uint64_t, int> cardsPerSeat;
    for (CAnimationEvent& e : events) {
        if (e.m_type == kChangeDealer)
            e.m_extraData.push_back(previous.m_dealerIdx);
        else if (e.m_type == kChangeActive)
            e.m_extraData.push_back(previous.m_activeIdx);
        else if (e.m_type == kCardToPlayer)
            ++cardsPerSeat[e.m_seatIndex];
    }
    if (options.parallel && events.size() >= 2)
        mergeGroups(events, kParallelGroups, cardsPerSeat, options);
}

} // namespace Poker::cdm
