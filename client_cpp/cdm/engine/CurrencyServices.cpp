#include "cdm/engine/CurrencyServices.h"

#include "cdm/engine/CClientDataModel.h"

#include <algorithm>

namespace Poker::cdm {

namespace {

constexpr std::int32_t kTournamentChips = 'T';
// Game types whose stacks are points, not money: any stack counts.
constexpr std::int32_t kPointGameTypes[] = {'F', 'I', 'L', 'M', 'N', 'U', 'f', 'g', 'h'};
// Bit 0 of a currency's flags: active.
constexpr std::uint32_t kActiveFlag = 1;

std::uint64_t preferredId(const CClientDataModel& model)
{
    return model.account().registerInfo().preferedCurrencyId;
}

std::int64_t balanceOfCurrency(const CClientDataModel& model, std::uint64_t currencyId)
{
    return model.account().getBalance(model.currencies().moneyTypeByCurrencyId(currencyId));
}

// floor(a / b) for b > 0.
__int128 floorDiv(__int128 a, __int128 b)
{
    const __int128 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

__int128 powerOfTen(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::int64_t clampToInt64(__int128 value)
{
    return static_cast<std::int64_t>(std::clamp<__int128>(value, INT64_MIN, INT64_MAX));
}

// The balance of the table's money type is short of `needed` and a rate from the preferred
// currency exists: the offer is the rate.
bool offerWhenShort(const CClientDataModel& model, std::uint64_t preferred, std::uint64_t target,
                    std::int32_t moneyType, std::int64_t needed, CCurrencyExchangeRateInfoEx& rate)
{
    CCurrencyExchangeRateInfoEx found;
    if (!model.exchangeRates().findRate(preferred, target, found) || model.account().getBalance(moneyType) >= needed)
        return false;
    rate = found;
    return true;
}

} // namespace

bool CCClientDataModelCurrencySource::getCurrencyInfoById(CCurrencyInfo& info, std::uint64_t currencyId)
{
    info = m_model.currencies().currencyInfoById(currencyId);
    return info.id != 0;
}

bool CCClientDataModelCurrencySource::getCurrencyInfo(CCurrencyInfo& info, std::int32_t moneyType,
                                                      const ILocaleContext&, bool, bool)
{
    if (moneyType != kTournamentChips) {
        info = m_model.currencies().currencyInfoByMoneyType(moneyType);
        return info.id != 0;
    }
    info = CCurrencyInfo();
    info.moneyType = kTournamentChips;
    info.isoCode = "TOURNAMENT";
    const CClientDataModel::LobbySettings settings = m_model.lobbySettings();
    if (settings.useTournamentDigitGroupSeparator) {
        info.digitGroupSeparator = settings.tournamentDigitGroupSeparator;
        info.digitGroupingType = settings.tournamentDigitGroupingType;
    }
    return true;
}

bool CCClientDataModelCurrencySource::getExchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType,
                                                      std::int32_t toMoneyType)
{
    const CCurrenciesStore& currencies = m_model.currencies();
    CCurrencyExchangeRateInfoEx found;
    if (!m_model.exchangeRates().findRate(currencies.currencyIdByMoneyType(fromMoneyType),
                                          currencies.currencyIdByMoneyType(toMoneyType), found))
        return false;
    rate = found;
    return true;
}

namespace currency {

std::uint64_t preferredCurrencyId(const CClientDataModel& model)
{
    if (!model.session().isLoggedIn())
        return 0;
    const std::uint64_t id = preferredId(model);
    if (id == 0 || (model.currencies().currencyInfoById(id).flags & kActiveFlag) == 0)
        return 0;
    return id;
}

std::int64_t preferredBalanceIn(const CClientDataModel& model, std::uint64_t currencyId)
{
    const std::uint64_t preferred = preferredId(model);
    if (preferred == 0)
        return 0;
    const std::int64_t balance = balanceOfCurrency(model, preferred);
    if (currencyId == 0 || currencyId == preferred)
        return balance;
    CCurrencyExchangeRateInfoEx rate;
    if (!model.exchangeRates().findRate(preferred, currencyId, rate) || rate.prec > kMaxCurrencyPrecision ||
        rate.prec < 0)
        return 0;
    // rate x balance / 10^prec, halves rounded upwards.
    const __int128 scale = powerOfTen(rate.prec);
    __int128 result = floorDiv(2 * static_cast<__int128>(rate.er) * balance + scale, 2 * scale);
    const int from = model.currencies().currencyInfoById(preferred).precision;
    const int to = model.currencies().currencyInfoById(currencyId).precision;
    if (from < to)
        result *= powerOfTen(std::min(to - from, kMaxCurrencyPrecision));
    else
        result /= powerOfTen(std::min(from - to, kMaxCurrencyPrecision));
    return clampToInt64(result);
}

bool exchangeRateForBuyIn(const CClientDataModel& model, std::int32_t moneyType, std::int64_t buyIn, std::int64_t fee,
                          CCurrencyExchangeRateInfoEx& rate)
{
    const std::uint64_t target = model.currencies().currencyIdByMoneyType(moneyType);
    const std::uint64_t preferred = preferredId(model);
    if (target == 0 || preferred == 0 || target == preferred)
        return false;
    return offerWhenShort(model, preferred, target, moneyType, buyIn + fee, rate);
}

bool exchangeRateForTableBuyIn(const CClientDataModel& model, const CTableInfoPermanent& table, std::int64_t amount,
                               CCurrencyExchangeRateInfoEx& rate)
{
    const std::uint64_t target = model.currencies().currencyIdByMoneyType(table.moneyType);
    const std::uint64_t preferred = preferredId(model);
    if (target == 0 || preferred == 0 || target == preferred)
        return false;
    if (amount == 0) {
        // Asked before an amount is chosen: the rate as an offer, an empty one when there is none.
        CCurrencyExchangeRateInfoEx found;
        if (!model.exchangeRates().findRate(preferred, target, found))
            found = CCurrencyExchangeRateInfoEx();
        rate = found;
        return true;
    }
    return offerWhenShort(model, preferred, target, table.moneyType, amount, rate);
}

std::int64_t noFundsThreshold(const CClientDataModel& model, const CTableInfoPermanent& table, std::int32_t gameType)
{
    if (table.tournamentId != 0 || table.hasTableFlag(CTableFlagsMixin::kFastFold))
        return 1;
    if (std::find(std::begin(kPointGameTypes), std::end(kPointGameTypes), gameType) != std::end(kPointGameTypes))
        return 1;
    return model.currencies().noFundsThreshold(table.moneyType);
}

} // namespace currency
} // namespace Poker::cdm
