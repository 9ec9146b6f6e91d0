#pragma once

#include "protocol/money/ICurrencyInfoSource.h"
#include "protocol/records/CTableInfoPermanent.h"
#include "protocol/stores/CCurrencyExchangeRateInfoEx.h"

#include <cstdint>

namespace Poker::cdm {

class CClientDataModel;

// The data model as the process-wide source of currency records and rates that money
// formatting asks. Tournament chips are a currency of their own that the server never lists.
class CCClientDataModelCurrencySource : public ICurrencyInfoSource {
public:
    explicit CCClientDataModelCurrencySource(const CClientDataModel& model) : m_model(model) {}

    bool getCurrencyInfoById(CCurrencyInfo& info, std::uint64_t currencyId) override;
    bool getCurrencyInfo(CCurrencyInfo& info, std::int32_t moneyType, const ILocaleContext& localeContext,
                         bool forFormatting, bool forDisplay) override;
    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType, std::int32_t toMoneyType) override;
    static std::int32_t defaultMoneyType() noexcept { return '_'; }

private:
    const CClientDataModel& m_model;
};

// The player's money in the currencies of the data model's stores. Each store is read through
// its own lock, one at a time.
namespace currency {

// The preferred currency of the logged-in player when it is active, else 0.
std::uint64_t preferredCurrencyId(const CClientDataModel& model);
// The balance in the preferred currency, in minor units of `currencyId` (0 or the preferred
// currency itself: unconverted); 0 without a preferred currency or a usable rate.
std::int64_t preferredBalanceIn(const CClientDataModel& model, std::uint64_t currencyId);
// True with the rate from the preferred currency when the player's own balance in `moneyType`
// does not cover buyIn + fee.
bool exchangeRateForBuyIn(const CClientDataModel& model, std::int32_t moneyType, std::int64_t buyIn, std::int64_t fee,
                          CCurrencyExchangeRateInfoEx& rate);
// As exchangeRateForBuyIn for a table; an amount of 0 asks for the offer whatever the balance.
bool exchangeRateForTableBuyIn(const CClientDataModel& model, const CTableInfoPermanent& table, std::int64_t amount,
                               CCurrencyExchangeRateInfoEx& rate);
// The smallest stack that counts as funds at the table.
std::int64_t noFundsThreshold(const CClientDataModel& model, const CTableInfoPermanent& table, std::int32_t gameType);

} // namespace currency
} // namespace Poker::cdm
