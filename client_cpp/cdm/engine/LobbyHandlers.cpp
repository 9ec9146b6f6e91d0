// The lobby-wide reference data the session keeps: currencies and the money-type texts,
// exchange rates, countries, fast messages, the lobby chat, balances and jackpot awards.

#include "cdm/engine/Handlers.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/money/MoneyTables.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/records/CChatMessageInfo.h"
#include "protocol/records/CCountryInfo.h"
#include "protocol/records/CFastMessageInfo.h"

namespace Poker::cdm::handlers {

using vex::base::CStringUtf8;

namespace {

constexpr std::int32_t kTournamentMoneyType = 'T';
constexpr std::int32_t kNoMoneyType = '_';
// JackpotAwarded carries the amount from this protocol version on.
constexpr int kJackpotAmountVersion = 429;

// A versioned list applies when nothing is stored yet or the server's version is newer.
bool isNewerVersion(std::uint64_t stored, std::uint64_t received)
{
    return stored == 0 || stored < received;
}

void addChatLines(CClientDataModel& model, const std::vector<CChatMessageInfo>& lines)
{
    for (const CChatMessageInfo& line : lines)
        model.chat().addMessage(line);
}

} // namespace

void onCurrencyList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const auto version = static_cast<std::uint64_t>(field::int64(*message, "version"));
    const std::vector<CCurrencyInfo>& currencies = field::list<CCurrencyInfo>(*message, "currencies");
    CCurrenciesStore& store = model.currencies();
    if (isNewerVersion(store.getVersion(), version)) {
        const bool wasEmpty = store.isEmpty();
        store.clear();
        std::vector<CValueTextConverter::Item> items;
        for (std::size_t i = 0; i < currencies.size(); ++i) {
            const CCurrencyInfo& currency = currencies[i];
            store.applyCurrency(currency, i + 1 == currencies.size());
            items.emplace_back(currency.moneyType, currency.alias, currency.name, currency.format, false);
        }
        // Tournament chips are no currency of the server's, but every money text knows them.
        items.emplace_back(kTournamentMoneyType, "mt.tour", model.localizedText("enum.mt.tour"), "%1", true);
        moneyTypeConverter().addItems(items);
        store.setVersion(version);
        const std::int32_t defaultType = store.defaultMoneyType();
        if (wasEmpty && model.lobbySettings().useDefaultMoneyTypeAsDisplay && model.displayMoneyType() == kNoMoneyType &&
            defaultType != kNoMoneyType)
            model.setDisplayMoneyType(defaultType);
    }
    model.pushNotification(std::make_unique<CNotification>(ntCurrencyListChanged));
}

void onExchangeRateList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::vector<CCurrencyExchangeRateInfo>& rates =
        field::list<CCurrencyExchangeRateInfo>(*message, "currencyExchangeRates");
    model.exchangeRates().clear();
    for (std::size_t i = 0; i < rates.size(); ++i)
        model.exchangeRates().addRate(rates[i], i + 1 == rates.size());
    model.pushNotification(std::make_unique<CNotification>(ntExchangeRatesChanged));
}

void onCountries(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::vector<CCountryInfo>& countries = field::list<CCountryInfo>(*message, "countries");
    const auto version = static_cast<std::uint64_t>(field::int64(*message, "version"));
    if (!isNewerVersion(model.countries().version(), version))
        return;
    model.countries().setCountries(countries);
    model.countries().setVersion(version);
    model.pushNotification(std::make_unique<CNotification>(ntCountriesChanged));
}

void onFastMessages(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    model.replaceFastMessages(field::list<CFastMessageInfo>(*message, "messages"));
}

// Table chat is the table models' business: they see it through ntMessageReceived.
void onChat(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    if (field::id(*message, "tableId") == 0)
        addChatLines(model, field::list<CChatMessageInfo>(*message, "chatMessage"));
}

void onLobbyChatHistory(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    addChatLines(model, field::list<CChatMessageInfo>(*message, "chatMessages"));
}

void onBalancesUpdate(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    for (const CCashInfo& cash : field::list<CCashInfo>(*message, "cashInfoList"))
        model.account().setBalance(cash.mt, cash.ma, cash.bma);
    model.pushNotification(std::make_unique<CNotification>(ntBalancesChanged));
}

void onJackpotAwarded(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    auto awarded = std::make_unique<CNotification>(ntJackpotAwarded, field::id(*message, "tableId"));
    awarded->setTag(field::text(*message, "message"));
    if (model.serverProtocolVersion() >= kJackpotAmountVersion)
        awarded->setFundsParam(field::int64(*message, "jackpotAmount"));
    // Sinks read the winners ("jackpot") from the message itself.
    awarded->m_message = message;
    model.pushNotification(std::move(awarded));
}

} // namespace Poker::cdm::handlers
