#include "CoreTestManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"
#include "protocol/money/CCurrencyInfo.h"

#include <gtest/gtest.h>

#include <set>

namespace Poker::cc::test {
namespace {

class LimitsTest : public ::testing::Test {
protected:
    LimitsTest()
    {
        manager.configuration().useResponsibleGaming = true;
        manager.createDataModel();
        manager.dataModel()->miniConfig().m_enablePlayerResponsibleGaming = true;
        CCurrencyInfo dollars;
        dollars.id = 1;
        dollars.moneyType = 'R';
        dollars.type = 1;
        dollars.flags = 0x3; // active, tables
        manager.dataModel()->currencies().applyCurrency(dollars, false);
    }

    std::set<int> pendingLimitMoneyTypes() const
    {
        std::vector<std::shared_ptr<CMessage>> pending;
        manager.dataModel()->getPendingRequests(413, pending);
        std::set<int> types;
        for (const auto& request : pending)
            types.insert(cdm::field::int32(*request, "moneyType"));
        return types;
    }

    CoreTestManager manager;
};

TEST_F(LimitsTest, AllLimitsAreAskedForPerCurrencyUnlessLoggingOut)
{
    EXPECT_EQ(manager.requestAllPlayerLimits().size(), 2u);
    EXPECT_EQ(pendingLimitMoneyTypes(), (std::set<int>{'R', '_'}));

    manager.dataModel()->registerAndSend(manager.dataModel()->newRequest(5), nullptr); // Logout on its way
    EXPECT_TRUE(manager.requestAllPlayerLimits().empty());

    manager.configuration().useResponsibleGaming = false;
    EXPECT_TRUE(manager.requestAllPlayerLimits().empty());
}

TEST_F(LimitsTest, NothingIsChangedForAPlayerWhoIsNotLoggedIn)
{
    EXPECT_EQ(manager.changeGamingLimit({0, true, 500, 'R', {}, {}, nullptr}), 0u);
    EXPECT_EQ(manager.changeTimeRestriction({1, true, 90, '_', {}, {}, nullptr}), 0u);
    std::vector<std::shared_ptr<CMessage>> pending;
    manager.dataModel()->getPendingRequests(412, pending);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(manager.changeSessionDurationLimit(3600), (std::pair<std::int32_t, std::int64_t>{0, 0}));
}

TEST(ManagerFlagsTest, FlagsStartClearedAndThePinKeyIsReplaced)
{
    CoreTestManager manager;
    EXPECT_FALSE(manager.isContextBannerAfterLoginWasShown());
    EXPECT_FALSE(manager.isNewAccountCreated());
    manager.setContextBannerAfterLoginWasShown(true);
    manager.setInstallationKind(2);
    EXPECT_TRUE(manager.isContextBannerAfterLoginWasShown());
    EXPECT_EQ(manager.installationKind(), 2);

    manager.setPincodeKey(CryptByteArray("first", 5));
    manager.setPincodeKey(CryptByteArray("second!", 7));
    EXPECT_EQ(manager.pincodeKey().size(), 7u);
}

} // namespace
} // namespace Poker::cc::test
