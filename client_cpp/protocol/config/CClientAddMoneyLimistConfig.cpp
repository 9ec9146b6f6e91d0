#include "protocol/config/CClientAddMoneyLimistConfig.h"

#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CSectionConfig.h"
#include "protocol/money/MoneyTables.h"

#include <algorithm>

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;

namespace {

VEX_LOG_CATEGORY(s_logger, "Poker.CClientAddMoneyLimistConfig")

} // namespace

void CClientAddMoneyLimistConfig::configure(const CXmlElem& element)
{
    std::vector<Item> items;
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.name() != "item")
            continue;
        Item item;
        const CStringUtf8 key = child.attribute("money-type").value();
        item.moneyType = moneyTypeConverter().findByKey(key).value;
        if (item.moneyType == 0) {
            VEX_LOG_WARN(s_logger(), "Unknown money type " << key);
            continue;
        }
        item.amountFrom = CSectionConfig::attrToInt64(child.attribute("amount-from"));
        item.amountLimit = CSectionConfig::attrToInt64(child.attribute("amount-limit"));
        item.amountStep = CSectionConfig::attrToInt64(child.attribute("amount-step"));
        item.useTimeLimitation = CSectionConfig::attrToBool(child.attribute("use-time-limitation"));
        if (child.hasAttribute("times-to-add-money"))
            item.timesToAddMoney = CSectionConfig::attrToUInt32(child.attribute("times-to-add-money"));
        if (child.hasAttribute("add-money-period"))
            item.addMoneyPeriod = CSectionConfig::attrToUInt32(child.attribute("add-money-period"));
        items.push_back(item);
    }
    m_items = std::move(items);
}

void CClientAddMoneyLimistConfig::save(vex::base::xml::CXmlWriter& writer)
{
    for (const Item& item : m_items) {
        writer.writeStartElement("item");
        writer.writeAttribute("money-type", moneyTypeConverter().findByValue(item.moneyType).key);
        writer.writeAttribute("amount-from", CStringUtf8::fromInt64(item.amountFrom));
        writer.writeAttribute("amount-limit", CStringUtf8::fromInt64(item.amountLimit));
        writer.writeAttribute("amount-step", CStringUtf8::fromInt64(item.amountStep));
        writer.writeAttribute("use-time-limitation", item.useTimeLimitation ? "true" : "false");
        writer.writeAttribute("times-to-add-money", CStringUtf8::fromUInt64(item.timesToAddMoney));
        writer.writeAttribute("add-money-period", CStringUtf8::fromUInt64(item.addMoneyPeriod));
        writer.writeEndElement();
    }
}

bool CClientAddMoneyLimistConfig::hasItem(std::int32_t moneyType) const
{
    return std::any_of(m_items.begin(), m_items.end(), [&](const Item& item) { return item.moneyType == moneyType; });
}

CClientAddMoneyLimistConfig::Item CClientAddMoneyLimistConfig::findItem(std::int32_t moneyType) const
{
    for (const Item& item : m_items) {
        if (item.moneyType == moneyType)
            return item;
    }
    throw vex::base::ELogicError("deposit item not found");
}

} // namespace Poker
