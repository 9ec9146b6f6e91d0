#include "cdm/engine/PlayNowStrategy.h"

#include "base/Exceptions.h"
#include "cdm/engine/CClientDataModel.h"
#include "protocol/money/MoneyConversion.h"

#include <algorithm>

namespace Poker::cdm::playnow {

using vex::base::CStringUtf8;

namespace {

constexpr std::int32_t kPlayMoney = 'P';
constexpr std::int32_t kNoMoneyType = '_';
// Bit 1 of a currency's flags: tables may be played in it.
constexpr std::uint32_t kTableCurrencyFlag = 2;

// "Key=value;" pieces, each ending with ";".
class Filters {
public:
    template <class V>
    Filters& add(const char* key, const V& value)
    {
        m_text.append(key).append('=').append(value).append(';');
        return *this;
    }
    template <class Range>
    Filters& addList(const char* key, const Range& values)
    {
        m_text.append(key).append('=');
        bool first = true;
        for (const auto& v : values) {
            if (!first)
                m_text.append(',');
            m_text.append(v);
            first = false;
        }
        m_text.append(';');
        return *this;
    }
    CStringUtf8 text() const { return m_text; }

private:
    CStringUtf8 m_text;
};

// Money held in the preferred currency, worth so much in the currency of `moneyType`; 0 when
// the rate or a currency is missing.
std::int64_t convertedBalance(const CClientDataModel& model, std::int32_t fromType, std::int32_t toType)
{
    const CCurrenciesStore& currencies = model.currencies();
    const CCurrencyInfo from = currencies.currencyInfoByMoneyType(fromType);
    const CCurrencyInfo to = currencies.currencyInfoByMoneyType(toType);
    CCurrencyExchangeRateInfoEx rate;
    if (from.id == 0 || to.id == 0 || !model.exchangeRates().findRate(from.id, to.id, rate))
        return 0;
    Funds converted = 0;
    try {
        if (!getEquivalentAmountBasedOnExchangeRateForSrcAmount(model.account().getBalance(fromType),
                                                                static_cast<std::uint64_t>(from.precision),
                                                                static_cast<std::uint64_t>(to.precision), rate.er,
                                                                rate.prec, false, 0, converted))
            return 0;
    } catch (const vex::base::ELogicError&) {
        return 0;
    }
    return converted;
}

// The money-type entries of the similar-tables text; the cash goes after the stakes.
struct MoneyEntries {
    CStringUtf8 types, cash, fixedBuyIns, zeros;
};

MoneyEntries allCurrencies(const CClientDataModel& model, std::int64_t fixedBuyIn)
{
    std::vector<std::int32_t> types = model.currencies().allMoneyTypes();
    std::sort(types.begin(), types.end());
    MoneyEntries entries;
    for (std::int32_t type : types) {
        if ((model.currencies().currencyInfoByMoneyType(type).flags & kTableCurrencyFlag) == 0)
            continue;
        const char* separator = entries.types.empty() ? "" : ",";
        entries.types.append(separator).append(type);
        entries.cash.append(separator).append(model.account().getBalance(type));
        entries.fixedBuyIns.append(separator).append(fixedBuyIn);
        entries.zeros.append(separator).append('0');
    }
    return entries;
}

} // namespace

CStringUtf8 buildPlayNowStrategy(const CClientDataModel& model, const SimilarTables& wanted)
{
    const bool separate = model.lobbySettings().useSeparateBalancesForPlayNow;
    const std::uint64_t preferred = model.account().registerInfo().preferedCurrencyId;
    const std::int32_t preferredType =
        preferred == 0 ? kNoMoneyType : model.currencies().moneyTypeByCurrencyId(preferred);
    std::int32_t chosen = wanted.moneyType;
    if (!separate && chosen == kNoMoneyType && model.currencies().currencyIdByMoneyType(kPlayMoney) != 0)
        chosen = kPlayMoney;

    MoneyEntries money;
    if (separate && chosen == kNoMoneyType) {
        money = allCurrencies(model, wanted.fixedBuyIn);
    } else {
        const bool convert = chosen != kPlayMoney && preferred != 0 && preferredType != chosen;
        std::int64_t cash = model.account().getBalance(chosen);
        if (convert)
            cash += convertedBalance(model, preferredType, chosen);
        money = {CStringUtf8().append(chosen), CStringUtf8().append(cash), CStringUtf8().append(wanted.fixedBuyIn),
                 "0"};
    }

    Filters filters;
    filters.add("PossibleMoneyTypes", money.types)
        .add("FixedBuyIns", money.fixedBuyIns)
        .add("MinBuyIns", money.zeros)
        .add("MaxBuyIns", money.zeros);
    if (wanted.baseStake > 0)
        filters.add("BaseStakes", wanted.baseStake).add("BaseStakesMoneyTypes", chosen);
    filters.add("PlayerCash", money.cash);
    if (!wanted.potTypes.empty())
        filters.addList("PotTypes", wanted.potTypes);
    if (!wanted.allowedSeats.empty())
        filters.addList("TableAllowedSeats", wanted.allowedSeats);
    if (wanted.minPlayers >= 0)
        filters.add("MinPlayers", wanted.minPlayers);
    if (wanted.buyInBBMultiplier != 0)
        filters.add("BuyInBBMultiplier", wanted.buyInBBMultiplier);
    if (!wanted.gameTypes.empty())
        filters.addList("GameTypes", wanted.gameTypes);
    if (wanted.numberOfTables >= 0)
        filters.add("NumberOfTables", wanted.numberOfTables);
    if (!wanted.sortBy.empty())
        filters.add("SortBy", wanted.sortBy);
    if (wanted.fastFold)
        filters.add("FastFold", '1');
    return filters.text();
}

CStringUtf8 buildSimilarTablesStrategy(const CClientDataModel& model, SimilarTables wanted, std::int32_t potType,
                                       std::uint64_t seats)
{
    wanted.potTypes = {potType};
    wanted.allowedSeats = {seats};
    return buildPlayNowStrategy(model, wanted);
}

CStringUtf8 buildJoinSimilarTableParams(const CClientDataModel& model, std::uint64_t templateTableId,
                                        std::int32_t moneyType, const CStringUtf8& sortBy, const CStringUtf8& password,
                                        std::int64_t fixedBuyIn,
                                        const std::vector<CCurrencyAcceptedExchangeRateInfo>& acceptedRates,
                                        std::int64_t playerCash)
{
    if (playerCash < 0)
        playerCash = model.account().getBalance(moneyType);
    CStringUtf8 text("TemplateTableId=");
    text.append(templateTableId).append(";PossibleMoneyTypes=").append(moneyType);
    text.append(";PlayerCash=").append(playerCash).append(";SortBy=").append(sortBy);
    if (!password.empty())
        text.append(";Password=").append(password);
    if (fixedBuyIn > 0)
        text.append(";FixedBuyIns=").append(fixedBuyIn);
    for (const CCurrencyAcceptedExchangeRateInfo& rate : acceptedRates) {
        text.append(";UseCurrencyConversion=1");
        if (rate.srcCurrencyId != 0)
            text.append(";SrcCurrencyId=").append(rate.srcCurrencyId);
        if (rate.acceptedExchangeRate > 0)
            text.append(";AcceptedExchangeRate=").append(rate.acceptedExchangeRate);
        if (rate.acceptedPrecision != 0)
            text.append(";AcceptedPrecision=").append(rate.acceptedPrecision);
        if (rate.acceptedExchangeAmount > 0)
            text.append(";SrcCurrencyPlayerCash=").append(rate.acceptedExchangeAmount);
    }
    return text;
}

} // namespace Poker::cdm::playnow
