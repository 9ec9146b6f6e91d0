#include "protocol/config/CMiniConfig.h"

#include "base/logging/CLogger.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CLocalConfigValues.h"
#include "protocol/config/MiniConfigKeys.h"
#include "protocol/records/CTableInfo.h"

#include <cmath>
#include <map>
#include <random>

namespace Poker {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;

namespace {

VEX_LOG_CATEGORY(s_logger, "Poker.MiniConfig")

const char* const kPlatform = "win";

// "%1" becomes the host, "%" before any other character gives that character, a final "%" is dropped.
CStringUtf8 expandTemplate(const CStringUtf8& pattern, const CStringUtf8& host)
{
    CStringUtf8 out;
    for (const char* p = pattern.begin(); p < pattern.end(); ++p) {
        if (*p != '%') {
            out.append(p, 1);
            continue;
        }
        if (++p == pattern.end())
            break;
        if (*p == '1')
            out.append(host);
        else
            out.append(p, 1);
    }
    return out;
}

bool hasScheme(const CStringUtf8& text) { return !urlScheme(text).empty(); }

// The host of a URL text, lower-cased; empty for a text without one.
CStringUtf8 hostOf(const CStringUtf8& url) { return CHttpEndpoint(url, CStringUtf8()).m_host.toLower(); }

bool isLoopback(const CStringUtf8& host) { return host == "127.0.0.1" || host == "localhost"; }

double randomBetween(double a, double b)
{
    if (a >= b)
        return b;
    thread_local std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(a, b)(engine);
}

// Built from the local configuration on first use and never refilled.
CMiniConfig::StakeThresholds& fallbackThresholds()
{
    static CMiniConfig::StakeThresholds thresholds;
    return thresholds;
}

} // namespace

CMiniConfig::CMiniConfig(IMiniConfigOwner* owner) : m_owner(owner)
{
    miniconfig::applyDefaults(*this);
    m_insuranceOdds.setDefault();
    m_insuranceSliderSteps.setDefault();
    m_insurancePlayers.setDefault();
}

void CMiniConfig::setPrizeConfig(const CPrizeConfig& prize, std::int64_t version)
{
    CCriticalSectionLocker lock(m_lock);
    if (prize.mode == 1) {
        m_prizeConfig.mode = 1;
        if (&prize != &m_prizeConfig)
            m_prizeConfig.prizeTables = prize.prizeTables;
    }
    m_prizeConfigVersion = version;
}

void CMiniConfig::setLevelsConfig(const CLevelsConfig& levels, std::int64_t version)
{
    CCriticalSectionLocker lock(m_lock);
    if (levels.mode == 1) {
        m_levelsConfig.mode = 1;
        if (&levels != &m_levelsConfig)
            m_levelsConfig.levelTables = levels.levelTables;
    }
    m_levelsConfigVersion = version;
}

CPrizeConfig CMiniConfig::getPrizeConfig() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_prizeConfig;
}

CLevelsConfig CMiniConfig::getLevelsConfig() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_levelsConfig;
}

CStringUtf8 CMiniConfig::getCustomOptionString(const CStringUtf8& name) const
{
    CCriticalSectionLocker lock(m_lock);
    CStringUtf8 value = m_customOptions.getOptionString(name);
    if (name.toLower().endsWith(CStringUtf8("template")))
        return value;
    const CStringUtf8 pattern = m_customOptions.getOptionString(name + "template");
    if (!pattern.empty()) {
        const CStringUtf8 host = m_owner ? m_owner->lobbyHost() : CStringUtf8();
        if (!host.empty())
            value = expandTemplate(pattern, host);
    }
    return value;
}

CStringUtf8 CMiniConfig::getOptionUrlWithPath(const CStringUtf8& name, const CStringUtf8& path) const
{
    CCriticalSectionLocker lock(m_lock);
    CStringUtf8 text = getCustomOptionString(name);
    if (text.empty() || path.empty())
        return text;
    const bool textSlash = text.endsWith(CStringUtf8("/"));
    const bool pathSlash = path.startsWith(CStringUtf8("/"));
    if (!textSlash && !pathSlash)
        text.append('/');
    if (textSlash && pathSlash)
        text = CStringUtf8(text.begin(), text.size() - 1);
    return text.append(path);
}

const CHttpEndpointList* CMiniConfig::findList(const CStringUtf8& type) const
{
    for (const CHttpEndpointList& list : m_httpEndpoints) {
        if (list.m_type == type)
            return &list;
    }
    return nullptr;
}

CHttpEndpointList* CMiniConfig::findList(const CStringUtf8& type)
{
    return const_cast<CHttpEndpointList*>(std::as_const(*this).findList(type));
}

CStringUtf8 CMiniConfig::getCustomOptionUrl(const CStringUtf8& name, const CStringUtf8& path) const
{
    CCriticalSectionLocker lock(m_lock);
    const CStringUtf8 optionUrl = getOptionUrlWithPath(name, path);
    CStringUtf8 listType = m_customOptions.getOptionAttribute(name, "endpoint");
    if (listType.empty())
        listType = name;
    const CHttpEndpointList* list = findList(listType);
    CStringUtf8 base;
    if (list) {
        for (const CHttpEndpointEntry& entry : list->m_endpoints) {
            if (entry.m_pingSucceeded) {
                base = entry.m_value;
                break;
            }
        }
    }
    if (base.empty()) {
        if (hasScheme(optionUrl))
            return optionUrl;
        if (list && !list->m_endpoints.empty())
            base = list->m_endpoints.front().m_value;
    }
    return makeOptionUrl(base, optionUrl);
}

std::vector<std::pair<CStringUtf8, CStringUtf8>> CMiniConfig::getCustomOptionUrls(const CStringUtf8& name,
                                                                                   const CStringUtf8& path) const
{
    CCriticalSectionLocker lock(m_lock);
    const CStringUtf8 optionUrl = getOptionUrlWithPath(name, path);
    if (hasScheme(optionUrl))
        return {{optionUrl, CStringUtf8()}};
    std::vector<std::pair<CStringUtf8, CStringUtf8>> urls;
    for (const auto& [value, ping] : getEndpointPairs(m_customOptions.getOptionAttribute(name, "endpoint"))) {
        CStringUtf8 url = makeOptionUrl(value, optionUrl);
        if (!url.empty())
            urls.emplace_back(std::move(url), makeOptionUrl(value, ping));
    }
    return urls;
}

std::int32_t CMiniConfig::getCustomOptionInt(const CStringUtf8& name, std::int32_t fallback) const
{
    std::int32_t value;
    {
        CCriticalSectionLocker lock(m_lock);
        value = m_customOptions.getOptionInt(name, fallback);
    }
    // Refresh intervals are spread so that clients do not poll the server in step.
    static const char* const kJittered[] = {"TablesListUpdateInterval", "TournamentsListUpdateInterval",
                                            "TournamentTablesUpdateInterval", "LobbyStatsUpdateInterval"};
    for (const char* jittered : kJittered) {
        if (name == jittered) {
            const double d = value <= 20 ? 5.0 : value * 0.25;
            return static_cast<std::int32_t>(std::lround(randomBetween(value, value + d)));
        }
    }
    return value;
}

CStringUtf8 CMiniConfig::getAvatarsUrl() const
{
    CStringUtf8 url = getCustomOptionUrl("AvatarURL", CStringUtf8());
    if (!url.empty())
        return url;
    url = getCustomOptionUrl("FilesURL", "avatars/");
    if (!url.empty())
        return url;
    CCriticalSectionLocker lock(m_lock);
    if (m_avatarUrl.empty() && !m_filesUrl.empty())
        return m_filesUrl + "avatars/";
    return m_avatarUrl;
}

namespace {

CStringUtf8 filesUrlWithPath(const CMiniConfig& config, const char* path)
{
    const CStringUtf8 url = config.getCustomOptionUrl("FilesURL", path);
    if (!url.empty())
        return url;
    CCriticalSectionLocker lock(config.m_lock);
    return config.m_filesUrl.empty() ? CStringUtf8() : config.m_filesUrl + path;
}

} // namespace

CStringUtf8 CMiniConfig::getTableCollectionManifestsUrl() const
{
    return filesUrlWithPath(*this, "table-collection/manifests/");
}

CStringUtf8 CMiniConfig::getTournamentFilesUrl() const { return filesUrlWithPath(*this, "tournament/"); }

bool CMiniConfig::isTrustedHost(const CStringUtf8& host) const
{
    const CStringUtf8 h = host.toLower();
    if (h.empty())
        return false;
    if (isLoopback(h))
        return true;
    CCriticalSectionLocker lock(m_lock);
    for (const CStringUtf8& trusted : m_clientTrustedHosts) {
        if (trusted == h)
            return true;
    }
    for (const char* option : {"webApiUrl", "Api2Url"}) {
        if (hostOf(getCustomOptionUrl(option, CStringUtf8())) == h)
            return true;
        if (const CHttpEndpointList* list = findList(option)) {
            for (const CHttpEndpointEntry& entry : list->m_endpoints) {
                if (hostOf(entry.m_value) == h)
                    return true;
            }
        }
    }
    return hostOf(getCustomOptionUrl("ServicesURL", CStringUtf8())) == h;
}

bool CMiniConfig::isTrustedUrl(const CStringUtf8& url) const
{
    const CStringUtf8 scheme = urlScheme(url).toLower();
    if (scheme == "file" || scheme == "qrc" || scheme == "poker")
        return true;
    // The authentication token travels only over TLS, whatever host a document names.
    const CStringUtf8 host = hostOf(url);
    if ((scheme == "http" || scheme == "ws") && !isLoopback(host))
        return false;
    return isTrustedHost(host);
}

CHttpEndpointList CMiniConfig::getEndpointList(const CStringUtf8& type) const
{
    CCriticalSectionLocker lock(m_lock);
    const CHttpEndpointList* list = findList(type);
    return list ? *list : CHttpEndpointList();
}

std::vector<std::pair<CStringUtf8, CStringUtf8>> CMiniConfig::getEndpointPairs(const CStringUtf8& type) const
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<std::pair<CStringUtf8, CStringUtf8>> pairs;
    if (const CHttpEndpointList* list = findList(type)) {
        for (const CHttpEndpointEntry& entry : list->m_endpoints)
            pairs.emplace_back(entry.m_value, entry.m_ping);
    }
    return pairs;
}

void CMiniConfig::setEndpointState(const CStringUtf8& type, const CHttpEndpointEntry& entry)
{
    CCriticalSectionLocker lock(m_lock);
    CHttpEndpointList* list = findList(type);
    if (!list)
        return;
    for (CHttpEndpointEntry& stored : list->m_endpoints) {
        if (stored.m_value == entry.m_value && stored.m_ping == entry.m_ping) {
            stored.m_pinged = entry.m_pinged;
            stored.m_pingSucceeded = entry.m_pingSucceeded;
            return;
        }
    }
}

void CMiniConfig::carryEndpointStates(const CHttpEndpointList& list)
{
    for (const CHttpEndpointEntry& entry : list.m_endpoints)
        setEndpointState(list.m_type, entry);
}

CMiniConfig::StakeThresholds CMiniConfig::getStakesFilterThresholds(std::int32_t moneyType) const
{
    CCriticalSectionLocker lock(m_lock);
    auto found = m_stakesFilterThresholds.find(moneyType);
    if (found != m_stakesFilterThresholds.end())
        return found->second;
    if (moneyType != '_' && (found = m_stakesFilterThresholds.find('_')) != m_stakesFilterThresholds.end())
        return found->second;
    StakeThresholds& fallback = fallbackThresholds();
    if (fallback.empty()) {
        const CLocalConfigValues& local = CLocalConfigValues::instance();
        const auto& stakes = local.tableStakesConfiguration;
        for (std::int32_t type : local.tableAllowedStakeTypes) {
            const std::int64_t amount = type == 1   ? stakes.high
                                        : type == 2 ? stakes.medium
                                        : type == 3 ? stakes.low
                                        : type == 4 ? stakes.micro
                                                    : 0;
            if (amount > 0)
                fallback[type] = amount;
        }
    }
    return fallback;
}

std::vector<std::int32_t> CMiniConfig::getStakesFilterMoneyTypes() const
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<std::int32_t> types;
    for (const auto& [moneyType, levels] : m_stakesFilterThresholds)
        types.push_back(moneyType);
    if (!m_stakesFilterThresholds.count('_'))
        types.push_back('_');
    return types;
}

std::uint32_t CMiniConfig::getSpinPrizeMaxMultiplier(const CStringUtf8& name) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto found = m_spinPrizeTables.find(name);
    return found == m_spinPrizeTables.end() ? 0 : found->second;
}

std::int64_t CMiniConfig::getAddMoneyAmountStep(std::int32_t moneyType) const
{
    CCriticalSectionLocker lock(m_lock);
    return m_addMoneyLimits.hasItem(moneyType) ? m_addMoneyLimits.findItem(moneyType).amountStep : 0;
}

std::int32_t CMiniConfig::getAddMoneyPeriod(std::int32_t moneyType) const
{
    CCriticalSectionLocker lock(m_lock);
    return m_addMoneyLimits.hasItem(moneyType)
               ? static_cast<std::int32_t>(m_addMoneyLimits.findItem(moneyType).addMoneyPeriod)
               : 0;
}

CCustomGamesConfig::Game CMiniConfig::getCustomGame(const CStringUtf8& name) const
{
    CCriticalSectionLocker lock(m_lock);
    return m_customGames.findGame(name);
}

CRummyGameConfig::PropertyValues CMiniConfig::getRummyProperties(const CTableInfo& table) const
{
    CCriticalSectionLocker lock(m_lock);
    return m_rummyOptions.propertiesFor(table);
}

bool CMiniConfig::matchMixedGame(const CStringUtf8& name, const std::set<int>& gameTypes, std::int32_t potType) const
{
    CCriticalSectionLocker lock(m_lock);
    if (CLocalConfigValues::instance().showMixedInHoldemOmahaLists)
        return m_mixedGames.containsGameType(name, gameTypes, potType);
    return m_mixedGames.containsGameType(name, gameTypes);
}

bool CMiniConfig::loadHttpEndpoints(const CXmlElem& root)
{
    m_httpEndpoints.clear();
    std::map<CStringUtf8, CHttpEndpointList> ownPlatform;
    std::map<CStringUtf8, CHttpEndpointList> anyPlatform;
    try {
        for (const CXmlElem& element : root.child("reserved-endpoints").children("endpoints")) {
            const CStringUtf8 platform =
                element.hasAttribute("platform") ? element.attribute("platform").value() : CStringUtf8("any");
            if (platform != "any" && platform != kPlatform)
                continue;
            CHttpEndpointList list;
            list.m_type = element.attribute("type").value();
            for (const CXmlElem& endpoint : element.children("endpoint")) {
                CHttpEndpointEntry entry;
                entry.m_value = endpoint.attribute("value").value();
                if (endpoint.hasAttribute("ping"))
                    entry.m_ping = endpoint.attribute("ping").value();
                if (entry.m_value.empty())
                    continue;
                // Every entry goes through the endpoint rules: one that names no server is dropped.
                if (CHttpEndpoint(entry.m_value, entry.m_ping).isEmpty()) {
                    VEX_LOG_WARN(s_logger(), "CMiniConfig::loadHttpEndpoints skipped " << entry.m_value);
                    continue;
                }
                list.m_endpoints.push_back(std::move(entry));
            }
            if (!list.m_type.empty() && !list.m_endpoints.empty())
                (platform == kPlatform ? ownPlatform : anyPlatform)[list.m_type] = std::move(list);
        }
    } catch (const vex::base::xml::EXmlException& e) {
        VEX_LOG_WARN(s_logger(), "CMiniConfig::loadHttpEndpoints " << e.what());
        return false;
    }
    for (auto& [type, list] : ownPlatform)
        m_httpEndpoints.push_back(std::move(list));
    for (auto& [type, list] : anyPlatform) {
        if (!ownPlatform.count(type))
            m_httpEndpoints.push_back(std::move(list));
    }
    moveCurrentEndpointFirst("webApiUrl");
    moveCurrentEndpointFirst("Api2Url");
    return true;
}

void CMiniConfig::moveCurrentEndpointFirst(const CStringUtf8& type)
{
    CHttpEndpointList* list = findList(type);
    if (!list || list->m_endpoints.empty())
        return;
    const CStringUtf8 current = getOptionUrlWithPath(type, CStringUtf8());
    if (current.empty())
        return;
    auto& entries = list->m_endpoints;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->m_value == current) {
            std::rotate(entries.begin(), it, it + 1);
            return;
        }
    }
    // The address joins the list only when the endpoint rules accept it as a server address.
    if (CHttpEndpoint(current, CStringUtf8()).isEmpty()) {
        VEX_LOG_WARN(s_logger(), "CMiniConfig::moveCurrentEndpointFirst ignored " << type << "=" << current);
        return;
    }
    CHttpEndpointEntry entry;
    entry.m_value = current;
    entry.m_ping = m_customOptions.getOptionAttribute(type, "ping");
    const bool othersPinged =
        std::any_of(entries.begin(), entries.end(), [](const CHttpEndpointEntry& e) { return !e.m_ping.empty(); });
    if (entry.m_ping.empty() && othersPinged) {
        // scheme://host:port of the address, then "/ping".
        const char* start = current.find(CStringUtf8("//"));
        start = start == current.end() ? current.begin() : start + 2;
        const char* slash = current.find('/', start);
        entry.m_ping = CStringUtf8(current.begin(), static_cast<std::size_t>(slash - current.begin())) + "/ping";
    }
    entries.insert(entries.begin(), std::move(entry));
}

CStringUtf8 CMiniConfig::toText() const
{
    CCriticalSectionLocker lock(m_lock);
    CStringUtf8 out;
    auto line = [&](const CStringUtf8& name, const CStringUtf8& value) { out.append(name).append(" = ").append(value).append('\n'); };
    for (const miniconfig::KeyRow& row : miniconfig::keyRows())
        line(row.key, miniconfig::keyText(row, *this));
    line("miniConfigVersion", CStringUtf8::fromInt64(m_miniConfigVersion));
    for (const RateEntry& e : m_rateTable)
        line("rate-item", CStringUtf8::fromInt32(e.level) + " from " + CStringUtf8::fromInt64(e.amountFrom) + " \"" + e.name + "\"");
    for (const auto& [name, multiplier] : m_spinPrizeTables)
        line("spin-prize-table", "\"" + name + "\" x" + CStringUtf8::fromUInt32(multiplier));
    std::map<std::int32_t, StakeThresholds> thresholds(m_stakesFilterThresholds.begin(), m_stakesFilterThresholds.end());
    for (const auto& [moneyType, levels] : thresholds) {
        CStringUtf8 text = CStringUtf8::fromInt32(moneyType) + ":";
        for (const auto& [level, bbTo] : levels)
            text.append(" ").append(CStringUtf8::fromInt32(level)).append("<=").append(CStringUtf8::fromInt64(bbTo));
        line("stakes-filter-thresholds", text);
    }
    for (const VpipLimit& v : m_vpipLimits)
        line("vpip-limit", "\"" + v.name + "\" " + CStringUtf8::fromInt64(v.bbFrom) + ".." + CStringUtf8::fromInt64(v.bbTo));
    for (const CStringUtf8& e : m_reservedEndpoints)
        line("reserved-endpoint", e);
    for (const CHttpEndpointList& list : m_httpEndpoints) {
        for (const CHttpEndpointEntry& e : list.m_endpoints)
            line("endpoints " + list.m_type, e.m_value + (e.m_ping.empty() ? CStringUtf8() : " ping " + e.m_ping));
    }
    for (const auto& option : m_customOptions.options())
        line("custom-option " + option.name, option.value);
    for (const auto& game : m_customGames.games())
        line("custom-game", "\"" + game.name + "\" template " + CStringUtf8::fromInt32(game.templateGameType));
    for (const auto& mixed : m_mixedGames.m_mixedGames)
        line("mixed-game", "\"" + mixed.name + "\" games " + CStringUtf8::fromUInt64(mixed.games.size()));
    for (const auto& item : m_tableCashTable.items)
        line("table-cash-item", "\"" + item.name + "\" entries " + CStringUtf8::fromUInt64(item.cashEntries.size()));
    for (const auto& item : m_chineseTableCashTable.items)
        line("chinese-table-cash-item", "\"" + item.name + "\" entries " + CStringUtf8::fromUInt64(item.cashEntries.size()));
    for (const auto& entry : m_clubMoneyTable.entries())
        line("club-money-entry", CStringUtf8::fromInt32(static_cast<unsigned char>(entry.clubMoneyType)) + " -> " + CStringUtf8::fromInt32(entry.moneyType));
    line("club-transfer-options", CStringUtf8::fromUInt64(m_clubTransferOptions.m_options.size()));
    line("club-table-auto-resume ranges", CStringUtf8::fromUInt64(m_clubTableAutoResume.m_resumeNumPlayers.size()));
    for (const auto& item : m_addMoneyLimits.m_items)
        line("add-money-item", CStringUtf8::fromInt32(item.moneyType) + " step " + CStringUtf8::fromInt64(item.amountStep) + " period " + CStringUtf8::fromUInt64(item.addMoneyPeriod));
    line("rummy-options", CStringUtf8::fromUInt64(m_rummyOptions.m_options.size()));
    line("fixed-rake", "default " + CStringUtf8::fromDouble(m_fixedRake.m_defaultRakePart) + ", rake entries " +
                           CStringUtf8::fromUInt64(m_fixedRake.m_rakeEntries.size()) + ", cap entries " +
                           CStringUtf8::fromUInt64(m_fixedRake.m_capEntries.size()));
    return out;
}

} // namespace Poker
