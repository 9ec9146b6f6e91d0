#include "ui/QmlEnumerations.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

using namespace Poker::ui;

// A value turned into a key name gives the first key of that value: what debug output and QML show.
TEST(QmlEnumerations, KeyNamesOfSharedAndLetterValues)
{
    const QMetaEnum limits = QMetaEnum::fromType<CPlayerLimitType::PlayerLimitType>();
    EXPECT_STREQ(limits.valueToKey(6), "WeeklyDeposit");
    EXPECT_EQ(limits.keyToValue("DepositWeekly"), 6);

    const QMetaEnum ante = QMetaEnum::fromType<CGameAnteType::GameAnteType>();
    EXPECT_STREQ(ante.valueToKey('_'), "NoAnte");
    EXPECT_EQ(ante.keyToValue("AnteWithoutBlindsNOInitialBet"), 'F');

    const QMetaEnum spins = QMetaEnum::fromType<CSpinsListDataModel::SpinTypes>();
    EXPECT_TRUE(spins.isFlag());
    EXPECT_EQ(spins.keysToValue("NonRummySpins|RummySpins"), 5);

    const QMetaEnum auth = QMetaEnum::fromType<CPincodeType::AuthState>();
    EXPECT_TRUE(auth.isScoped());
    EXPECT_FALSE(QMetaEnum::fromType<CTableEventType::TableEventType>().isScoped());
}
