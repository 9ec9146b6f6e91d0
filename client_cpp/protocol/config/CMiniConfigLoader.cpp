// Loading of the client configuration record: every key, list and section is read into a fresh
// record, and only a document read to its end is committed to the live one.
#include "protocol/config/CMiniConfig.h"

#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CLocalConfigValues.h"
#include "protocol/config/CPropertyIndex.h"
#include "protocol/config/MiniConfigKeys.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/money/MoneyTables.h"

#include <algorithm>
#include <memory>

namespace Poker {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;
using vex::base::EConversionException;
using vex::base::xml::CXmlElem;
using vex::base::xml::EXmlException;
using namespace miniconfig;

namespace {

VEX_LOG_CATEGORY(s_logger, "Poker.MiniConfig")

const char* const kPlatform = "win";

// A step whose XML errors end the step silently; what it already put into the record stays.
template <class Step>
void tolerant(Step step)
{
    try {
        step();
    } catch (const EXmlException&) {
    }
}

// A number conversion whose error names the key as well as the value, so that a maintainer
// sees which setting of a server's document is out of range.
template <class Convert>
auto numberFor(const char* key, Convert convert)
{
    try {
        return convert();
    } catch (const EConversionException& e) {
        throw EConversionException(CStringUtf8(e.what()) + " in key '" + key + "'");
    }
}

template <class T>
T parseNumber(const CStringUtf8& text)
{
    if constexpr (std::is_same_v<T, double>)
        return text.toFloat();
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return text.toUInt32(10);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return text.toInt64(10);
    else
        return text;
}

// Reads the property elements of one document into a fresh record.
class CKeyReader {
public:
    CKeyReader(const CPropertyIndex& index, CMiniConfig& fresh) : m_index(index), m_fresh(fresh) {}

    // The property element, or null after a warning naming the reader, as a missing key is no error.
    CXmlElem find(const char* reader, const char* kind, const char* key) const
    {
        CXmlElem element = m_index.property(kind, key);
        if (element.isNull())
            VEX_LOG_WARN(s_logger(), "CMiniConfig::" << reader << " " << m_index.missingText(kind, key));
        return element;
    }

    template <class T>
    void loadScalar(const char* reader, const char* kind, const char* key, T& target) const
    {
        const CXmlElem element = find(reader, kind, key);
        if (element.isNull())
            return;
        const CStringUtf8 text = element.attribute("value").value();
        if constexpr (std::is_same_v<T, bool>)
            target = text == "true";
        else
            target = numberFor(key, [&] { return parseNumber<T>(text); });
    }

    std::int32_t loadEnumValue(const char* key, const CValueTextConverter& converter, std::int32_t fallback) const
    {
        try {
            return converter.findByKey(m_index.property("property-enum", key).attribute("value").value()).value;
        } catch (const vex::base::EException&) {
            return fallback;
        }
    }

    void loadEnumListValue(const char* key, const CValueTextConverter& converter, std::vector<std::int32_t>& target) const
    {
        const CXmlElem element = find("loadEnumListValue", "property-enum-list", key);
        if (element.isNull())
            return;
        std::vector<std::int32_t> values;
        for (const CXmlElem& item : element.children("item"))
            values.push_back(converter.findByKey(item.attribute("value").value()).value);
        target = std::move(values);
    }

    template <class T>
    bool loadVector(const char* kind, const char* key, std::vector<T>& target, bool sorted) const
    {
        target.clear();
        const CXmlElem element = find("loadVector", kind, key);
        if (element.isNull())
            return false;
        for (const CXmlElem& item : element.children("item")) {
            const CStringUtf8 text = item.attribute("value").value();
            target.push_back(numberFor(key, [&] { return parseNumber<T>(text); }));
        }
        if (sorted)
            std::sort(target.begin(), target.end());
        return true;
    }

    // The "value" texts of the `item` children of the root's child `element`, sorted by bytes.
    bool loadNamedList(const char* element, const char* item, std::vector<CStringUtf8>& target) const
    {
        target.clear();
        const CXmlElem list = m_index.child(element);
        if (list.isNull()) {
            VEX_LOG_WARN(s_logger(), "CMiniConfig::loadVector CXmlElem: Child node " << element << " not found in "
                                                                                  << m_index.container().elementPath());
            return false;
        }
        for (const CXmlElem& child : list.children(item))
            target.push_back(child.attribute("value").value());
        std::sort(target.begin(), target.end());
        return true;
    }

    // Every key of the table that has no step of its own.
    void loadKey(const KeyRow& row) const
    {
        const char* key = row.key;
        const bool sorted = row.order == List::Sorted;
        switch (row.kind) {
        case Kind::Bool: loadScalar("loadBoolValue", "property-bool", key, m_fresh.*std::get<bool M::*>(row.member)); break;
        case Kind::UInt: loadScalar("loadUIntValue", "property-uint", key, m_fresh.*std::get<std::uint32_t M::*>(row.member)); break;
        case Kind::Funds: loadScalar("loadFundsValue", "property-uint", key, m_fresh.*std::get<std::int64_t M::*>(row.member)); break;
        case Kind::Float: loadScalar("loadFloatValue", "property-float", key, m_fresh.*std::get<double M::*>(row.member)); break;
        case Kind::Str: loadScalar("loadStrValue", "property-str", key, m_fresh.*std::get<CStringUtf8 M::*>(row.member)); break;
        case Kind::Enum: {
            std::int32_t& target = m_fresh.*std::get<std::int32_t M::*>(row.member);
            target = loadEnumValue(key, row.converter(), target);
            break;
        }
        case Kind::CharEnum: {
            char& target = m_fresh.*std::get<char M::*>(row.member);
            target = static_cast<char>(loadEnumValue(key, row.converter(), static_cast<unsigned char>(target)));
            break;
        }
        case Kind::UIntList: loadVector("property-uint-list", key, m_fresh.*std::get<std::vector<std::uint32_t> M::*>(row.member), sorted); break;
        case Kind::FundsList: loadVector("property-uint-list", key, m_fresh.*std::get<std::vector<std::int64_t> M::*>(row.member), true); break;
        case Kind::FloatList: loadVector("property-float-list", key, m_fresh.*std::get<std::vector<double> M::*>(row.member), sorted); break;
        case Kind::StrList: loadVector("property-str-list", key, m_fresh.*std::get<std::vector<CStringUtf8> M::*>(row.member), sorted); break;
        case Kind::EnumList: loadEnumListValue(key, row.converter(), m_fresh.*std::get<std::vector<std::int32_t> M::*>(row.member)); break;
        case Kind::MoneyTypeStr: break; // read by its own step
        }
    }

private:
    const CPropertyIndex& m_index;
    CMiniConfig& m_fresh;
};

void loadAddresses(const CKeyReader& reader, CMiniConfig& fresh)
{
    if (!CLocalConfigValues::instance().useHardcodedAppCaption)
        reader.loadScalar("loadStrValue", "property-str", "ClientTitle", fresh.m_clientTitle);
    reader.loadScalar("loadStrValue", "property-str", "AvatarUrl", fresh.m_avatarUrl);
    reader.loadScalar("loadStrValue", "property-str", "FilesUrl", fresh.m_filesUrl);
    if (fresh.m_filesUrl.empty())
        reader.loadScalar("loadStrValue", "property-str", "filesStorageUrl", fresh.m_filesUrl);
    // A server without a files address of its own serves files beside the avatars.
    if (!fresh.m_avatarUrl.empty() &&
        (fresh.m_filesUrl.empty() || fresh.m_filesUrl.toLower().find(CStringUtf8("filesurlnotdefined")) != fresh.m_filesUrl.toLower().end())) {
        const CStringUtf8& avatar = fresh.m_avatarUrl;
        const char* files = avatar.find(CStringUtf8("files/"));
        if (files != avatar.end())
            fresh.m_filesUrl = CStringUtf8(avatar.begin(), static_cast<std::size_t>(files - avatar.begin()) + 6);
    }
}

void loadStakesThresholds(const CPropertyIndex& index, CMiniConfig& fresh)
{
    const CXmlElem thresholds = index.child("stakes-filter-thresholds");
    if (thresholds.isNull())
        throw vex::base::xml::EElementNotFound("CXmlElem: Child node stakes-filter-thresholds not found");
    for (const CXmlElem& item : thresholds.children("stakes-filter-thresholds-item")) {
        std::int32_t moneyType = moneyTypeConverter().findByKey(item.attribute("money-type").value()).value;
        if (moneyType == 0)
            moneyType = '_';
        CMiniConfig::StakeThresholds levels;
        for (const CXmlElem& range : item.children("range")) {
            const CStringUtf8 name = range.attribute("name").value().toLower();
            const std::int32_t level = name == "low" ? 3 : name == "medium" ? 2 : name == "high" ? 1 : 0;
            if (level == 0)
                continue;
            levels[level] = numberFor("stakes-filter-thresholds", [&] { return range.attribute("bb-to").value().toInt64(10); });
        }
        if (!levels.empty())
            fresh.m_stakesFilterThresholds[moneyType] = std::move(levels);
    }
}

void loadChineseScoring(const CKeyReader& reader, const CPropertyIndex& index, CMiniConfig& fresh)
{
    reader.loadEnumListValue("AllowedChineseScoringMethods", potTypeConverter(), fresh.m_allowedChineseScoringMethods);
    const CXmlElem method = index.property("property-enum", "ChineseOpenFaceScoringMethod");
    if (!method.isNull())
        fresh.m_chineseOpenFaceScoringMethod = potTypeConverter().findByKey(method.attribute("value").value()).value;
}

CXmlElem requiredChild(const CPropertyIndex& index, const char* tag)
{
    const CXmlElem element = index.child(tag);
    if (element.isNull())
        throw vex::base::xml::EElementNotFound("CXmlElem: Child node " + CStringUtf8(tag) + " not found in " +
                                               index.container().elementPath());
    return element;
}

void loadRateTable(const CPropertyIndex& index, CMiniConfig& fresh)
{
    for (const CXmlElem& item : requiredChild(index, "rate-table").children("rate-item")) {
        CMiniConfig::RateEntry entry;
        entry.level = static_cast<std::int32_t>(numberFor("rate-table", [&] { return item.attribute("level").value().toUInt32(10); }));
        entry.amountFrom = numberFor("rate-table", [&] { return item.attribute("amount-from").value().toInt64(10); });
        entry.name = item.attribute("name").value();
        fresh.m_rateTable.push_back(std::move(entry));
    }
}

void loadSpinPrizeTables(const CPropertyIndex& index, CMiniConfig& fresh)
{
    for (const CXmlElem& table : requiredChild(index, "spin-prize-tables").children("spin-prize-table")) {
        const std::uint32_t multiplier =
            numberFor("spin-prize-tables", [&] { return table.attribute("max-multiplier").value().toUInt32(10); });
        fresh.m_spinPrizeTables[table.attribute("name").value()] = multiplier;
    }
}

void loadVpipLimits(const CPropertyIndex& index, CMiniConfig& fresh)
{
    for (const CXmlElem& range : requiredChild(index, "vpip-limits").children("range")) {
        CMiniConfig::VpipLimit limit;
        limit.name = range.attribute("name").value();
        limit.bbFrom = numberFor("vpip-limits", [&] { return range.attribute("bb-from").value().toInt64(10); });
        limit.bbTo = numberFor("vpip-limits", [&] { return range.attribute("bb-to").value().toInt64(10); });
        fresh.m_vpipLimits.push_back(std::move(limit));
    }
}

// A section is configured only when its element is present; its XML errors end the section alone.
void loadSection(const CPropertyIndex& index, const char* tag, vex::base::config::IConfigurable& section)
{
    const CXmlElem element = index.child(tag);
    if (!element.isNull())
        tolerant([&] { section.configure(element); });
}

void readDocument(const CXmlElem& root, CMiniConfig& fresh)
{
    const CPropertyIndex index(root);
    const CKeyReader reader(index, fresh);

    loadAddresses(reader, fresh);
    loadSection(index, "client-add-money-limits", fresh.m_addMoneyLimits);
    CStringUtf8 jackpotMoneyType;
    reader.loadScalar("loadStrValue", "property-str", "JackpotMoneyType", jackpotMoneyType);
    if (!jackpotMoneyType.empty())
        fresh.m_jackpotMoneyType = moneyTypeConverter().findByKey(jackpotMoneyType).value;
    for (const KeyRow& row : keyRows()) {
        if (row.read == Read::Loop)
            reader.loadKey(row);
    }
    tolerant([&] { loadStakesThresholds(index, fresh); });
    reader.loadVector("property-str-list", "ClientTrustedHosts", fresh.m_clientTrustedHosts, false);
    for (CStringUtf8& host : fresh.m_clientTrustedHosts)
        host = host.toLower();
    fresh.m_customOptions.configure(requiredChild(index, "custom-options"));
    fresh.m_filterMixedGameLikeComposingGames = fresh.getCustomOptionString("FilterMixedGameLikeComposingGames") == "true";
    loadSection(index, "table-cash-table", fresh.m_tableCashTable);
    loadSection(index, "chinese-table-cash-table", fresh.m_chineseTableCashTable);
    tolerant([&] { loadChineseScoring(reader, index, fresh); });
    loadRateTable(index, fresh);
    tolerant([&] { loadSpinPrizeTables(index, fresh); });
    const CStringUtf8 platformList = CStringUtf8("reserved-endpoints-") + kPlatform;
    if (!reader.loadNamedList(platformList.c_str(), "endpoint", fresh.m_reservedEndpoints))
        reader.loadNamedList("reserved-endpoints", "endpoint", fresh.m_reservedEndpoints);
    reader.loadVector("property-str-list", (CStringUtf8("ForbiddenProcesses.") + kPlatform).c_str(),
                      fresh.m_forbiddenProcesses, false);
    for (CStringUtf8* url : {&fresh.m_avatarUrl, &fresh.m_filesUrl}) {
        if (!url->empty() && !url->endsWith(CStringUtf8("/")))
            url->append('/');
    }
    fresh.loadHttpEndpoints(root);
    const std::pair<const char*, vex::base::config::IConfigurable*> sections[] = {
        {"mixed-games", &fresh.m_mixedGames},
        {"custom-games", &fresh.m_customGames},
        {"rummy-options", &fresh.m_rummyOptions},
        {"club-money-table", &fresh.m_clubMoneyTable},
        {"club-transfer-options", &fresh.m_clubTransferOptions},
        {"club-table-auto-resume-num-players", &fresh.m_clubTableAutoResume},
        {"fixed-rake", &fresh.m_fixedRake},
        {"insurance-players", &fresh.m_insurancePlayers},
        {"insurance-odds", &fresh.m_insuranceOdds},
        {"insurance-slider-steps", &fresh.m_insuranceSliderSteps},
    };
    for (const auto& [tag, section] : sections)
        loadSection(index, tag, *section);
    tolerant([&] { loadVpipLimits(index, fresh); });
}

} // namespace

void CMiniConfig::loadFromXml(const CXmlElem& root, std::int64_t version)
{
    CCriticalSectionLocker lock(m_lock);
    // The fresh record starts from the defaults; it dies with this call whatever happens.
    const auto fresh = std::make_unique<CMiniConfig>(m_owner);
    readDocument(root, *fresh);
    commitFrom(*fresh, version);
}

void CMiniConfig::commitFrom(const CMiniConfig& fresh, std::int64_t version)
{
    const bool hardcodedTitle = CLocalConfigValues::instance().useHardcodedAppCaption;
    for (const KeyRow& row : keyRows()) {
        if (hardcodedTitle && std::get_if<CStringUtf8 M::*>(&row.member) &&
            std::get<CStringUtf8 M::*>(row.member) == &CMiniConfig::m_clientTitle)
            continue;
        commitKey(row, *this, fresh);
    }
    m_tableCashTable = fresh.m_tableCashTable;
    m_chineseTableCashTable = fresh.m_chineseTableCashTable;
    m_addMoneyLimits = fresh.m_addMoneyLimits;
    m_customOptions = fresh.m_customOptions;
    m_mixedGames = fresh.m_mixedGames;
    m_customGames = fresh.m_customGames;
    m_rummyOptions = fresh.m_rummyOptions;
    m_clubMoneyTable = fresh.m_clubMoneyTable;
    m_clubTransferOptions = fresh.m_clubTransferOptions;
    m_clubTableAutoResume = fresh.m_clubTableAutoResume;
    m_fixedRake = fresh.m_fixedRake;
    m_insuranceOdds = fresh.m_insuranceOdds;
    m_insuranceSliderSteps = fresh.m_insuranceSliderSteps;
    m_insurancePlayers = fresh.m_insurancePlayers;
    m_rateTable = fresh.m_rateTable;
    m_spinPrizeTables = fresh.m_spinPrizeTables;
    m_stakesFilterThresholds = fresh.m_stakesFilterThresholds;
    m_vpipLimits = fresh.m_vpipLimits;
    m_reservedEndpoints = fresh.m_reservedEndpoints;
    // Ping results survive a reload for endpoints that did not change.
    std::vector<CHttpEndpointList> lists = fresh.m_httpEndpoints;
    for (CHttpEndpointList& list : lists) {
        if (const CHttpEndpointList* old = findList(list.m_type)) {
            for (CHttpEndpointEntry& entry : list.m_endpoints) {
                for (const CHttpEndpointEntry& before : old->m_endpoints) {
                    if (before.m_value == entry.m_value && before.m_ping == entry.m_ping) {
                        entry.m_pinged = before.m_pinged;
                        entry.m_pingSucceeded = before.m_pingSucceeded;
                        break;
                    }
                }
            }
        }
    }
    m_httpEndpoints = std::move(lists);
    m_miniConfigVersion = version;
}

} // namespace Poker
