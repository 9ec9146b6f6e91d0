#include "cdm/stores/CAccountStore.h"

#include <algorithm>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CDateTime;

CAccountStore::BalanceEntry* CAccountStore::findBalanceLocked(std::int32_t moneyType)
{
    for (BalanceEntry& entry : m_balances)
        if (entry.moneyType == moneyType)
            return &entry;
    return nullptr;
}

std::int64_t CAccountStore::getBalance(std::int32_t moneyType) const
{
    CCriticalSectionLocker lock(m_lock);
    for (const BalanceEntry& entry : m_balances)
        if (entry.moneyType == moneyType)
            return m_dontUseBonusPartInBalance.load() ? entry.amount - entry.bonus : entry.amount;
    return 0;
}

void CAccountStore::setBalance(std::int32_t moneyType, std::int64_t amount, std::int64_t bonus)
{
    CCriticalSectionLocker lock(m_lock);
    if (BalanceEntry* entry = findBalanceLocked(moneyType)) {
        entry->amount = amount;
        if (bonus != kKeepBonus)
            entry->bonus = bonus;
        return;
    }
    m_balances.push_back({moneyType, amount, bonus == kKeepBonus ? 0 : bonus, 0, CDateTime()});
}

void CAccountStore::setTableStacks(std::int32_t moneyType, std::int64_t stacks)
{
    CCriticalSectionLocker lock(m_lock);
    if (BalanceEntry* entry = findBalanceLocked(moneyType)) {
        entry->tableStacks = stacks;
        entry->tableStacksStamp = CDateTime::now();
        return;
    }
    m_balances.push_back({moneyType, 0, 0, stacks, CDateTime::now()});
}

std::vector<CAccountStore::BalanceEntry> CAccountStore::balances() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_balances;
}

bool CAccountStore::getPlayerFeature(char featureType, CPlayerFeatureInfo& out) const
{
    CCriticalSectionLocker lock(m_lock);
    for (const CPlayerFeatureInfo& feature : m_features)
        if (feature.FT == featureType) {
            out = feature;
            return true;
        }
    return false;
}

void CAccountStore::setPlayerFeature(const CPlayerFeatureInfo& feature)
{
    CCriticalSectionLocker lock(m_lock);
    for (CPlayerFeatureInfo& stored : m_features)
        if (stored.FT == feature.FT) {
            stored = feature;
            return;
        }
    m_features.push_back(feature);
}

std::vector<CPlayerFeatureInfo> CAccountStore::playerFeatures() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_features;
}

void CAccountStore::setPlayerStatistic(const CPlayerStatisticInfo& statistic)
{
    CCriticalSectionLocker lock(m_lock);
    m_statistics[statistic.GT][statistic.statisticType] = statistic;
}

bool CAccountStore::getPlayerStatistic(std::int32_t gameType, char statisticType, CPlayerStatisticInfo& out) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto game = m_statistics.find(gameType);
    if (game == m_statistics.end())
        return false;
    const auto kind = game->second.find(statisticType);
    if (kind == game->second.end())
        return false;
    out = kind->second;
    return true;
}

bool CAccountStore::hasPermission(std::int32_t permissionId, std::uint32_t itemType, std::uint64_t itemId) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto type = m_permissions.find(itemType);
    if (type == m_permissions.end())
        return false;
    const auto item = type->second.find(itemId);
    return item != type->second.end() && item->second.contains(permissionId);
}

bool CAccountStore::hasItemPermissions(std::uint32_t itemType, std::uint64_t itemId) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto type = m_permissions.find(itemType);
    return type != m_permissions.end() && type->second.contains(itemId);
}

bool CAccountStore::hasPermissions() const
{
    CCriticalSectionLocker lock(m_lock);
    return !m_permissions.empty();
}

void CAccountStore::setPermissions(const std::vector<std::int32_t>& permissionIds, std::uint32_t itemType,
                                   std::uint64_t itemId)
{
    CCriticalSectionLocker lock(m_lock);
    auto& granted = m_permissions[itemType][itemId];
    granted.clear();
    granted.insert(permissionIds.begin(), permissionIds.end());
}

std::uint64_t CAccountStore::playerId() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_playerId;
}

void CAccountStore::setPlayerId(std::uint64_t playerId)
{
    CCriticalSectionLocker lock(m_lock);
    m_playerId = playerId;
}

CAccountStore::LoginData CAccountStore::loginData() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_loginData;
}

void CAccountStore::setLoginData(LoginData data)
{
    {
        CCriticalSectionLocker lock(m_lock);
        m_loginData.swap(data);
    }
    // `data` now holds the previous map; it is freed here, outside the lock.
}

RegisterInfo CAccountStore::registerInfo() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_registerInfo;
}

void CAccountStore::setRegisterInfo(const RegisterInfo& info)
{
    CCriticalSectionLocker lock(m_lock);
    m_registerInfo = info;
}

std::int32_t CAccountStore::playerRate() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_playerRate;
}

void CAccountStore::setPlayerRate(std::int32_t rate)
{
    CCriticalSectionLocker lock(m_lock);
    m_playerRate = rate;
}

bool CAccountStore::lobbyShopActionBlocked() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_lobbyShopActionBlocked;
}

void CAccountStore::setLobbyShopActionBlocked(bool blocked)
{
    CCriticalSectionLocker lock(m_lock);
    m_lobbyShopActionBlocked = blocked;
}

bool CAccountStore::groupActivityAssigned() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_groupActivityAssigned;
}

void CAccountStore::setGroupActivityAssigned(bool assigned)
{
    CCriticalSectionLocker lock(m_lock);
    m_groupActivityAssigned = assigned;
}

} // namespace Poker::cdm

namespace Poker::cdm {

CAccountStore::OAuthIdentity CAccountStore::oauthIdentity() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_oauth;
}

void CAccountStore::setOAuthIdentity(const OAuthIdentity& identity)
{
    CCriticalSectionLocker lock(m_lock);
    m_oauth = identity;
}

void CAccountStore::reset(bool full)
{
    CCriticalSectionLocker lock(m_lock);
    m_balances.clear();
    m_statistics.clear();
    m_features.clear();
    m_loginData.clear();
    m_playerId = 0;
    m_registerInfo = RegisterInfo();
    m_oauth = OAuthIdentity();
    m_playerRate = 0;
    m_lobbyShopActionBlocked = false;
    m_groupActivityAssigned = false;
    if (full)
        m_permissions.clear();
}

} // namespace Poker::cdm
