#include "config/CPokerConfiguration.h"

#include "base/Exceptions.h"
#include "base/system/CCrashReportMessage.h"
#include "startup/ExitCodes.h"

#include <QJSEngine>
#include <QMetaEnum>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace Poker::common {

namespace {

constexpr int kUnlimited = 2147483647;
constexpr int kLowGraphicsTableCount = 12;

const char* const kLateChangeText = "CPokerConfiguration: a property value changed in read-only mode, exiting...";

QVariantList toVariantList(const BuyInSliderList& list)
{
    const QMetaEnum types = QMetaEnum::fromType<BuyInSliderButton::Type>();
    QVariantList result;
    for (const BuyInSliderButton& button : list)
        result.append(QVariantMap{{QStringLiteral("type"), QString::fromLatin1(types.valueToKey(button.type))},
                                  {QStringLiteral("value"), button.value}});
    return result;
}

} // namespace

CPokerConfiguration::CPokerConfiguration()
    : m_buyInSliderButtons{{BuyInSliderButton::Min, 0.0},
                           {BuyInSliderButton::Percent, 1.0 / 3.0},
                           {BuyInSliderButton::Percent, 2.0 / 3.0},
                           {BuyInSliderButton::Max, 0.0}},
      m_buyInSliderButtonsWithBlinds{{BuyInSliderButton::Min, 0.0},
                                     {BuyInSliderButton::BigBlind, 50.0},
                                     {BuyInSliderButton::BigBlind, 100.0},
                                     {BuyInSliderButton::BigBlind, 150.0},
                                     {BuyInSliderButton::Max, 0.0}}
{
}

CPokerConfiguration::~CPokerConfiguration()
{
    delete m_tableStakesConfiguration;
    delete m_sngBuyInPlusEntryFeeLevelConfiguration;
    delete m_scheduledBuyInPlusEntryFeeLevelConfiguration;
    delete m_gamesConfiguration;
}

QVariantList CPokerConfiguration::buyInSliderButtons() const
{
    return toVariantList(m_buyInSliderButtons);
}

void CPokerConfiguration::setBuyInSliderButtons(const QVariantList& buttons)
{
    assignSliderList("buyInSliderButtons", buttons, m_buyInSliderButtons);
}

QVariantList CPokerConfiguration::buyInSliderButtonsWithBlinds() const
{
    return toVariantList(m_buyInSliderButtonsWithBlinds);
}

void CPokerConfiguration::setBuyInSliderButtonsWithBlinds(const QVariantList& buttons)
{
    assignSliderList("buyInSliderButtonsWithBlinds", buttons, m_buyInSliderButtonsWithBlinds);
}

// Emits nothing: the slider lists may be replaced after the lock.
void CPokerConfiguration::assignSliderList(const char* property, const QVariantList& buttons, BuyInSliderList& list)
{
    const QString prefix = QStringLiteral("Invalid object is passed to %1 property. ").arg(QLatin1String(property));
    const QMetaEnum types = QMetaEnum::fromType<BuyInSliderButton::Type>();
    BuyInSliderList result;
    result.reserve(buttons.size());
    QString error;
    for (const QVariant& element : buttons) {
        const QVariantMap map = element.toMap();
        if (!map.contains(QStringLiteral("type")) || !map.contains(QStringLiteral("value"))) {
            error = prefix + QStringLiteral("The object must have fields: type (string) and value (double)");
            break;
        }
        const QVariant valueEntry = map.value(QStringLiteral("value"));
        bool converted = false;
        const double value = valueEntry.toDouble(&converted);
        if (!converted) {
            error = prefix + QStringLiteral("Can't convert %1 to double").arg(valueEntry.toString());
            break;
        }
        const QString typeText = map.value(QStringLiteral("type")).toString();
        bool known = false;
        const int type = types.keyToValue(typeText.toLatin1().constData(), &known);
        if (!known) {
            error = prefix + QStringLiteral("Wrong type value %1").arg(typeText);
            break;
        }
        result.append({static_cast<BuyInSliderButton::Type>(type), value});
    }
    if (error.isEmpty()) {
        list = std::move(result);
        return;
    }
    list.clear();
    // A script's assignment fails in that script; native writers find the text in the log.
    if (QJSEngine* engine = qjsEngine(this))
        engine->throwError(error);
    else
        qWarning().noquote() << error;
}

void CPokerConfiguration::validate()
{
    if (m_useGeoLocationCheckForLogin) {
        if (!m_useGeoLocationCheckForLoginWithCountries.isEmpty())
            m_useGeoLocationCheckForLogin = false;
        else if (m_useGeoLocationStartAtLogin || m_useGeoLocationStartAtTableOpen)
            throw vex::base::ELogicError("Poker Configuration error: useGeoLocationStartAtLogin and "
                                         "useGeoLocationStartAtTableOpen must be disabled while "
                                         "useGeoLocationCheckForLogin enabled!");
    }
    if (m_cardSqueezeFeatureEnabled) {
        if (m_cardSqueezeMaxCards == 0)
            throw vex::base::ELogicError("Poker Configuration error: cardSqueezeMaxCards must be greater than zero!");
        if (!(m_cardSqueezeTurnTimeDurationPercents > 0.0 && m_cardSqueezeTurnTimeDurationPercents < 1.0))
            throw vex::base::ELogicError("Poker Configuration error: cardSqueezeTurnTimeDurationPercents must be in "
                                         "range '> 0.0 && < 1.0'!");
    }
    if (m_clientSkinKey.isEmpty())
        m_clientSkinKey = m_webApiClientId;
}

void CPokerConfiguration::setReadOnly()
{
    if (m_readOnly.exchange(true))
        return;
    if (m_maxTableDialogsNumberToEnableLowGraphicsMode == kUnlimited && m_maxTableDialogsNumber > kLowGraphicsTableCount)
        m_maxTableDialogsNumberToEnableLowGraphicsMode = kLowGraphicsTableCount;
    if (!m_useAutoUpdate)
        m_useEarlyAccessFeature = false;
    connect(this, &CPokerConfiguration::configurationChanged, this, &CPokerConfiguration::onConfigurationChanged);
}

void CPokerConfiguration::onConfigurationChanged()
{
    if (!m_readOnly.load())
        return;
    qCritical("!!!! %s", kLateChangeText);
    {
        vex::base::system::CCrashReportMessage message(2);
        message << kLateChangeText;
    }
    m_readOnly.store(false);
    // No destructors: this object is in the middle of its own signal, and the exit handlers would
    // delete it. The log line and the report above are already written.
    std::fflush(nullptr);
    std::_Exit(Poker::startup::toExitStatus(Poker::startup::kExitLateConfigurationChange));
}

CPokerConfiguration** configurationSingletonRef()
{
    return CPokerConfiguration::instanceSlot();
}

} // namespace Poker::common
