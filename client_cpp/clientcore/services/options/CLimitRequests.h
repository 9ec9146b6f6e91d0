#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CPlayerLimitsInfo.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Poker {
class CCurrenciesStore;
}

namespace Poker::cc {

// The one gate for changing the player's responsible-gaming limits: each change becomes one
// "ClientChangePlayerLimits" request, sent only while the gate is open (responsible gaming in use
// and available, player logged in) and, for amounts and time restrictions, only when it changes
// the limit the player has. Every operation returns the request's message id, 0 when none was sent.
class CLimitRequests {
public:
    enum Operation { kCoolingOff = 1, kGamingLimit = 3, kMttBuyIn = 4, kSngBuyIn = 5, kSelfRestriction = 7 };

    struct Request {
        std::int32_t operation = 0;
        bool active = false;
        std::int64_t value = 0;
        std::int32_t moneyType = 0;
        vex::base::CStringUtf8 start;
        vex::base::CStringUtf8 end;
        const void* requester = nullptr;
    };
    // Sends the request through the data model; answers its message id.
    using Sender = std::function<std::uint32_t(const Request&)>;
    // The player's current limits of a money type, null when none are known.
    using Lookup = std::function<const Poker::CPlayerLimitsInfo*(std::int32_t moneyType)>;

    // Without a lookup the limits given to `setLimits` are consulted.
    CLimitRequests(Sender sender, std::function<bool()> gateOpen, const void* defaultRequester, Lookup lookup = {});

    // The money types whose limits the player has: every known, active, real-money currency that
    // allows tables, tournaments or deposits, in the store's order, then '_' (no currency).
    static std::vector<std::int32_t> moneyTypesWithLimits(const Poker::CCurrenciesStore& currencies);

    // The player's current limits by money type, from the server's answers.
    void setLimits(std::int32_t moneyType, const Poker::CPlayerLimitsInfo& limits) { m_limits[moneyType] = limits; }
    void clearLimits() { m_limits.clear(); }

    std::uint32_t changeGamingLimit(const Request& request) { return sendFixed(kGamingLimit, request); }
    std::uint32_t changeMttBuyInLimit(const Request& request) { return sendFixed(kMttBuyIn, request); }
    std::uint32_t changeSngBuyInLimit(const Request& request) { return sendFixed(kSngBuyIn, request); }
    // Deposit, loss and wager limits: nothing is sent when the request changes nothing.
    std::uint32_t changeAmountLimit(const Request& request);
    // Cooling-off and self-restriction: `request.value` in seconds, sent in whole minutes.
    std::uint32_t changeTimeRestriction(const Request& request);

private:
    std::uint32_t sendFixed(std::int32_t operation, Request request);
    std::uint32_t send(Request request);
    const Poker::CPlayerLimitsInfo* limitsOf(std::int32_t moneyType) const;

    Sender m_sender;
    std::function<bool()> m_gateOpen;
    const void* m_defaultRequester;
    Lookup m_lookup;
    std::unordered_map<std::int32_t, Poker::CPlayerLimitsInfo> m_limits;
};

} // namespace Poker::cc
