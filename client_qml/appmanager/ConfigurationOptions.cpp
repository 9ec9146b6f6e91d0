#include "appmanager/ConfigurationOptions.h"

#include "appmanager/QtText.h"
#include "clientcore/app/CoreConfiguration.h"
#include "config/CPokerConfiguration.h"
#include "config/CPokerGamesConfiguration.h"

#include <QDebug>
#include <QVariant>

#include <cstdint>
#include <variant>

namespace Poker::cc {

namespace {

// One option: the property's name and the field it fills.
template <class Target>
struct OptionRow {
    const char* name;
    std::variant<bool Target::*, std::int32_t Target::*, vex::base::CStringUtf8 Target::*> field;
};

#define VEX_OPTION(Target, name) OptionRow<Target>{#name, &Target::name}

const OptionRow<FlowSettings> kFlowOptions[] = {
    VEX_OPTION(FlowSettings, showBuyInBeforeOpenPlayNowTable),
    VEX_OPTION(FlowSettings, useGeoLocationReporting),
    VEX_OPTION(FlowSettings, useGeoLocationStartAtTableOpen),
    VEX_OPTION(FlowSettings, useGeoLocationStartAtLogin),
    VEX_OPTION(FlowSettings, disableCurrencyExchangeForBuyIn),
    VEX_OPTION(FlowSettings, maxSittingDownOrdinalCashTablesNumber),
    VEX_OPTION(FlowSettings, maxSittingDownRapidCashTablesNumber),
    VEX_OPTION(FlowSettings, maxSittingDownTotalCashTablesNumber),
    VEX_OPTION(FlowSettings, maxSpinAndGoRegistrationsNumber),
    VEX_OPTION(FlowSettings, useDontConfirmTournamentStart),
    VEX_OPTION(FlowSettings, useWebengage),
    VEX_OPTION(FlowSettings, autoOpenDesktopLoginDialog),
    VEX_OPTION(FlowSettings, autoOpenMobileLoginDialog),
    VEX_OPTION(FlowSettings, requireSetDisplayNameIfEmpty),
};

// Switched in the games configuration.
const OptionRow<FlowSettings> kGameKindOptions[] = {
    VEX_OPTION(FlowSettings, enableTournaments),
    VEX_OPTION(FlowSettings, enableSitAndGo),
    VEX_OPTION(FlowSettings, enableRapidPoker),
    VEX_OPTION(FlowSettings, enableAllInOrFold),
};

const OptionRow<CoreConfiguration> kCoreOptions[] = {
    VEX_OPTION(CoreConfiguration, useServersPing),
    VEX_OPTION(CoreConfiguration, serversPingIntervalSecs),
    VEX_OPTION(CoreConfiguration, maxTableDialogsNumber),
    VEX_OPTION(CoreConfiguration, postIpResolverRequest),
    VEX_OPTION(CoreConfiguration, disableLocalHandsHistory),
    VEX_OPTION(CoreConfiguration, saveHandsHistoryByDefault),
    VEX_OPTION(CoreConfiguration, phoneNumberLogonPrefix),
    VEX_OPTION(CoreConfiguration, useRememberMeInsteadRememberPassword),
    VEX_OPTION(CoreConfiguration, dontSaveLoginToken),
    VEX_OPTION(CoreConfiguration, useResponsibleGaming),
    VEX_OPTION(CoreConfiguration, useGoogleAnalytics),
    VEX_OPTION(CoreConfiguration, useWebengage),
    VEX_OPTION(CoreConfiguration, useGeoLocationCheckForLogin),
    VEX_OPTION(CoreConfiguration, useGeoLocationReporting),
    VEX_OPTION(CoreConfiguration, useChatMessagePopups),
    VEX_OPTION(CoreConfiguration, useChangeCashButtons),
    VEX_OPTION(CoreConfiguration, useTableFundsToBbConversion),
    VEX_OPTION(CoreConfiguration, savePlayerChatColorOnServer),
    VEX_OPTION(CoreConfiguration, mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes),
    VEX_OPTION(CoreConfiguration, shortTournamentPlayersRequestSize),
    VEX_OPTION(CoreConfiguration, clientSkinKey),
    VEX_OPTION(CoreConfiguration, bonusCode),
    VEX_OPTION(CoreConfiguration, webApiClientId),
};

#undef VEX_OPTION

template <class... Functions>
struct Overloaded : Functions... {
    using Functions::operator()...;
};
template <class... Functions>
Overloaded(Functions...) -> Overloaded<Functions...>;

template <class Target, std::size_t Count>
void readOptions(const QObject& source, const OptionRow<Target> (&rows)[Count], Target& target)
{
    for (const OptionRow<Target>& row : rows) {
        const QVariant value = source.property(row.name);
        // A configuration without the property keeps the field's default.
        if (!value.isValid()) {
            qWarning("Configuration property %s is missing", row.name);
            continue;
        }
        std::visit(Overloaded{[&](bool Target::*field) { target.*field = value.toBool(); },
                              [&](std::int32_t Target::*field) {
                                  // Unsigned properties above the int range mean "no limit".
                                  const qlonglong number = value.toLongLong();
                                  target.*field = number > FlowSettings::kNoLimit ? FlowSettings::kNoLimit
                                                                                  : static_cast<std::int32_t>(number);
                              },
                              [&](vex::base::CStringUtf8 Target::*field) { target.*field = utf8(value.toString()); }},
                   row.field);
    }
}

} // namespace

FlowSettings flowSettingsFrom(const common::CPokerConfiguration& configuration, bool isDesktop)
{
    FlowSettings settings;
    readOptions(configuration, kFlowOptions, settings);
    if (const common::CPokerGamesConfiguration* games = configuration.m_gamesConfiguration)
        readOptions(*games, kGameKindOptions, settings);
    settings.isDesktop = isDesktop;
    return settings;
}

void readCoreConfiguration(const common::CPokerConfiguration& configuration, CoreConfiguration& core)
{
    readOptions(configuration, kCoreOptions, core);
}

} // namespace Poker::cc
