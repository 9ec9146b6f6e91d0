#pragma once

#include "config/BuyInSliderButton.h"
#include "config/CPokerConfigurationProperties.h"
#include "config/CSingleton.h"

#include <atomic>

namespace Poker::common {

// The one configuration object: compiled-in defaults (the property table), then the configuration
// script's assignments, then validate() and setReadOnly(). After the lock any change that
// announces itself ends the process with exit code 69.
class CPokerConfiguration : public CPokerConfigurationProperties, public CSingleton<CPokerConfiguration> {
    Q_OBJECT
    Q_PROPERTY(bool enableAppsFlyer READ enableAppsFlyer CONSTANT)
    Q_PROPERTY(bool enableInAppPurchasing READ enableInAppPurchasing CONSTANT)
    Q_PROPERTY(bool useSortedHandCardsInHoldemHistory READ useSortedHandCardsInHoldemHistory NOTIFY configurationChanged)
    Q_PROPERTY(bool useSortedHandCardsInOmahaHistory READ useSortedHandCardsInOmahaHistory NOTIFY configurationChanged)
    Q_PROPERTY(QVariantList buyInSliderButtons READ buyInSliderButtons WRITE setBuyInSliderButtons)
    Q_PROPERTY(QVariantList buyInSliderButtonsWithBlinds READ buyInSliderButtonsWithBlinds WRITE
                   setBuyInSliderButtonsWithBlinds)

public:
    CPokerConfiguration();
    ~CPokerConfiguration() override;

    bool enableAppsFlyer() const { return false; }
    bool enableInAppPurchasing() const { return false; }
    bool useSortedHandCardsInHoldemHistory() const { return m_useSortedHandCardsInHoldem; }
    bool useSortedHandCardsInOmahaHistory() const { return m_useSortedHandCardsInOmaha; }

    QVariantList buyInSliderButtons() const;
    void setBuyInSliderButtons(const QVariantList& buttons);
    QVariantList buyInSliderButtonsWithBlinds() const;
    void setBuyInSliderButtonsWithBlinds(const QVariantList& buttons);

    // Checks and completes the script's values; vex::base::ELogicError names the first broken rule.
    void validate();
    // Locks the object (once); later announced changes end the process.
    void setReadOnly();
    bool isReadOnly() const { return m_readOnly.load(); }

    BuyInSliderList m_buyInSliderButtons;
    BuyInSliderList m_buyInSliderButtonsWithBlinds;

public slots:
    void onConfigurationChanged();

private:
    void assignSliderList(const char* property, const QVariantList& buttons, BuyInSliderList& list);

    std::atomic<bool> m_readOnly{false};
};

// The address of the stored configuration pointer (the instance created first); start-up hands
// the object to its script engines through it and deletes it at shutdown.
CPokerConfiguration** configurationSingletonRef();

} // namespace Poker::common
