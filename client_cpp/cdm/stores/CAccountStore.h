#pragma once

#include "base/CCriticalSection.h"
#include "base/CDateTime.h"
#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"
#include "cdm/stores/RegisterInfo.h"
#include "protocol/records/CPlayerFeatureInfo.h"
#include "protocol/records/CPlayerStatisticInfo.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Poker::cdm {

// The logged-in player as the server describes them: id, registration record, balances per
// money type, features, statistics, security permissions per item, the login data and three
// small account values. Handlers on the worker thread write it, models on the GUI thread
// read copies. Every operation holds the store's lock for its whole body and calls nothing
// outside the store; only the session reset clears it.
class CAccountStore {
public:
    // Leaves the bonus part where it is (a club balance carries none).
    static constexpr std::int64_t kKeepBonus = std::numeric_limits<std::int64_t>::min();

    struct BalanceEntry {
        std::int32_t moneyType = '_';
        std::int64_t amount = 0;
        std::int64_t bonus = 0;
        std::int64_t tableStacks = 0;
        vex::base::CDateTime tableStacksStamp; // null until the table stacks are first set
    };

    using LoginData = std::unordered_map<vex::base::CStringUtf8, vex::base::CStringUtf8, vex::base::CStringUtf8Hash>;

    // The player's sign-in through an outside identity provider; the token is a secret and is
    // never logged.
    struct OAuthIdentity {
        vex::base::CStringUtf8 identityProvider;
        vex::base::CStringUtf8 accessToken;
    };

    // The configuration switch that shows balances without their bonus part; the data model
    // sets it from the client's configuration at start.
    void setDontUseBonusPartInBalance(bool dontUse) noexcept { m_dontUseBonusPartInBalance.store(dontUse); }

    // --- balances ----------------------------------------------------------------------
    // The amount less the bonus part when the switch is on; 0 for an unknown money type.
    std::int64_t getBalance(std::int32_t moneyType) const;
    void setBalance(std::int32_t moneyType, std::int64_t amount, std::int64_t bonus);
    // Also stamps the entry with the current UTC time.
    void setTableStacks(std::int32_t moneyType, std::int64_t stacks);
    std::vector<BalanceEntry> balances() const;

    // --- features ------------------------------------------------------------------------
    bool getPlayerFeature(char featureType, CPlayerFeatureInfo& out) const;
    void setPlayerFeature(const CPlayerFeatureInfo& feature);
    std::vector<CPlayerFeatureInfo> playerFeatures() const;

    // --- statistics ----------------------------------------------------------------------
    void setPlayerStatistic(const CPlayerStatisticInfo& statistic);
    bool getPlayerStatistic(std::int32_t gameType, char statisticType, CPlayerStatisticInfo& out) const;

    // --- permissions (item type 0 system with item id 0, 2 table, 3 tournament) ----------
    bool hasPermission(std::int32_t permissionId, std::uint32_t itemType, std::uint64_t itemId) const;
    // True once an answer for the item arrived, even one that granted nothing.
    bool hasItemPermissions(std::uint32_t itemType, std::uint64_t itemId) const;
    bool hasPermissions() const;
    void setPermissions(const std::vector<std::int32_t>& permissionIds, std::uint32_t itemType, std::uint64_t itemId);

    // --- account values --------------------------------------------------------------------
    std::uint64_t playerId() const;
    void setPlayerId(std::uint64_t playerId);
    LoginData loginData() const;
    // Build the map outside the store, then hand it over in one step.
    void setLoginData(LoginData data);
    RegisterInfo registerInfo() const;
    void setRegisterInfo(const RegisterInfo& info);
    std::int32_t playerRate() const;
    void setPlayerRate(std::int32_t rate);
    bool lobbyShopActionBlocked() const;
    void setLobbyShopActionBlocked(bool blocked);
    bool groupActivityAssigned() const;
    void setGroupActivityAssigned(bool assigned);
    OAuthIdentity oauthIdentity() const;
    void setOAuthIdentity(const OAuthIdentity& identity);

    // The session reset: balances, statistics, features, login data, player id, registration
    // record, OAuth identity, player rate and the two flags back to their start values; with
    // `full` the permission tables too.
    void reset(bool full);

private:
    BalanceEntry* findBalanceLocked(std::int32_t moneyType);

    using StatisticsByType = std::unordered_map<char, CPlayerStatisticInfo>;
    using PermissionsByItem = std::unordered_map<std::uint64_t, std::unordered_set<std::int32_t>>;

    mutable vex::base::CCriticalSection m_lock;
    std::vector<BalanceEntry> m_balances;
    std::unordered_map<std::int32_t, StatisticsByType> m_statistics;
    std::vector<CPlayerFeatureInfo> m_features;
    std::unordered_map<std::uint32_t, PermissionsByItem> m_permissions;
    LoginData m_loginData;
    std::uint64_t m_playerId = 0;
    RegisterInfo m_registerInfo;
    std::int32_t m_playerRate = 0;
    bool m_lobbyShopActionBlocked = false;
    bool m_groupActivityAssigned = false;
    OAuthIdentity m_oauth;
    std::atomic<bool> m_dontUseBonusPartInBalance{false};
};

} // namespace Poker::cdm
