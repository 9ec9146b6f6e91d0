#include "clientcore/services/options/CLimitRequests.h"

#include "base/CDateTime.h"
#include "protocol/money/CCurrenciesStore.h"
#include "protocol/money/CCurrencyInfo.h"

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr const char* kNullDateTime = "0000-00-00 00:00:00";

bool isRealDate(const CStringUtf8& text)
{
    return !text.empty() && text != kNullDateTime;
}

// The length of the current restriction in seconds; 0 without both real dates.
std::int64_t currentDuration(const Poker::CPlayerLimitsInfo& limits, std::int32_t operation)
{
    if (!limits.hasLimit(operation))
        return 0;
    const Poker::CPlayerLimitsInfo::CLimit limit = limits.getLimit(operation);
    if (!isRealDate(limit.m_start) || !isRealDate(limit.m_end))
        return 0;
    return vex::base::timeDiff(limit.m_end, limit.m_start);
}

} // namespace

CLimitRequests::CLimitRequests(Sender sender, std::function<bool()> gateOpen, const void* defaultRequester,
                               Lookup lookup)
    : m_sender(std::move(sender)),
      m_gateOpen(std::move(gateOpen)),
      m_defaultRequester(defaultRequester),
      m_lookup(std::move(lookup))
{
}

std::vector<std::int32_t> CLimitRequests::moneyTypesWithLimits(const Poker::CCurrenciesStore& currencies)
{
    using Info = Poker::CCurrencyInfo;
    std::vector<std::int32_t> types;
    for (std::int32_t moneyType : currencies.allMoneyTypes()) {
        const Info info = currencies.currencyInfoByMoneyType(moneyType);
        const bool usable = info.hasFlag(Info::fAllowTableCreation) || info.hasFlag(Info::fAllowTournamentCreation) ||
                            info.hasFlag(Info::fAllowDeposit);
        if (info.id != 0 && info.hasFlag(Info::fIsActive) && !info.isPlayMoneyType() && usable)
            types.push_back(moneyType);
    }
    types.push_back('_');
    return types;
}

const Poker::CPlayerLimitsInfo* CLimitRequests::limitsOf(std::int32_t moneyType) const
{
    if (m_lookup)
        return m_lookup(moneyType);
    const auto it = m_limits.find(moneyType);
    return it == m_limits.end() ? nullptr : &it->second;
}

std::uint32_t CLimitRequests::send(Request request)
{
    if (!request.requester)
        request.requester = m_defaultRequester;
    return m_sender(request);
}

std::uint32_t CLimitRequests::sendFixed(std::int32_t operation, Request request)
{
    if (!m_gateOpen())
        return 0;
    request.operation = operation;
    return send(std::move(request));
}

std::uint32_t CLimitRequests::changeAmountLimit(const Request& request)
{
    if (!m_gateOpen())
        return 0;
    if (const Poker::CPlayerLimitsInfo* limits = limitsOf(request.moneyType);
        limits && limits->hasLimit(request.operation) == request.active) {
        if (!request.active)
            return 0; // already off
        const Poker::CPlayerLimitsInfo::CLimit current = limits->getLimit(request.operation);
        if (current.m_amount == request.value && current.m_start == request.start && current.m_end == request.end)
            return 0;
    }
    return send(request);
}

std::uint32_t CLimitRequests::changeTimeRestriction(const Request& request)
{
    if (!m_gateOpen())
        return 0;
    if (const Poker::CPlayerLimitsInfo* limits = limitsOf(request.moneyType);
        limits && limits->hasLimit(request.operation) == request.active &&
        (!request.active || request.value == currentDuration(*limits, request.operation))) {
        return 0;
    }
    Request minutes = request;
    minutes.value = request.value / 60;
    return send(minutes);
}

} // namespace Poker::cc
