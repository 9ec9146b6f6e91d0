#include "FieldValues.h"

#include "base/Exceptions.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/records/CPlayerOptionInfo.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velmora::testserver {

using namespace Poker;
using vex::base::CStringUtf8;

namespace {

const CHolder& holderOf(const CMessage& message, const char* name)
{
    return message.holder(static_cast<std::size_t>(message.type().fieldIndex(name)));
}

CHolder& holderOf(CMessage& message, const char* name)
{
    return message.holder(static_cast<std::size_t>(message.type().fieldIndex(name)));
}

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The JSON form of a field's value, for comparison and messages.
QJsonValue jsonOf(const CHolder& holder)
{
    if (auto* h = dynamic_cast<const CVHolder<CStringUtf8>*>(&holder))
        return QString::fromUtf8(h->value().data(), static_cast<qsizetype>(h->value().size()));
    if (auto* h = dynamic_cast<const CVHolder<int>*>(&holder))
        return h->value();
    if (auto* h = dynamic_cast<const CVHolder<unsigned>*>(&holder))
        return static_cast<double>(h->value());
    if (auto* h = dynamic_cast<const CVHolder<std::int64_t>*>(&holder))
        return static_cast<double>(h->value());
    if (auto* h = dynamic_cast<const CVHolder<double>*>(&holder))
        return h->value();
    if (auto* h = dynamic_cast<const CVHolder<bool>*>(&holder))
        return h->value();
    if (auto* h = dynamic_cast<const CIdHolder*>(&holder))
        return static_cast<double>(h->value());
    if (auto* h = dynamic_cast<const CVecHolder<CPlayerOptionInfo>*>(&holder)) {
        QJsonArray options; // player options as [{"key": ..., "value": ...}]
        for (const CPlayerOptionInfo& option : h->elements())
            options.append(QJsonObject{{"key", QString::fromUtf8(option.key.c_str())},
                                       {"value", QString::fromUtf8(option.value.c_str())}});
        return options;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QString textOf(const QJsonValue& value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

} // namespace

void setField(CMessage& message, const char* name, const QJsonValue& value)
{
    CHolder& holder = holderOf(message, name);
    if (auto* h = dynamic_cast<CVHolder<CStringUtf8>*>(&holder))
        h->set(utf8(value.toString()));
    else if (auto* h = dynamic_cast<CVHolder<int>*>(&holder))
        h->set(value.toInt());
    else if (auto* h = dynamic_cast<CVHolder<unsigned>*>(&holder))
        h->set(static_cast<unsigned>(value.toDouble()));
    else if (auto* h = dynamic_cast<CVHolder<std::int64_t>*>(&holder))
        h->set(value.toInteger());
    else if (auto* h = dynamic_cast<CVHolder<double>*>(&holder))
        h->set(value.toDouble());
    else if (auto* h = dynamic_cast<CVHolder<bool>*>(&holder))
        h->set(value.toBool());
    else if (auto* h = dynamic_cast<CIdHolder*>(&holder))
        h->set(static_cast<std::uint64_t>(value.isString() ? value.toString().toULongLong() : value.toInteger()));
    else if (auto* h = dynamic_cast<CVecHolder<CPlayerOptionInfo>*>(&holder))
        for (const QJsonValue option : value.toArray())
            h->add(CPlayerOptionInfo(utf8(option["key"].toString()), utf8(option["value"].toString())));
    else
        throw vex::base::ELogicError(CStringUtf8("field kind not settable from a script: ").append(name));
}

void setFields(CMessage& message, const QJsonObject& fields)
{
    for (auto it = fields.begin(); it != fields.end(); ++it)
        setField(message, it.key().toUtf8().constData(), it.value());
}

bool fieldEquals(const CMessage& message, const char* name, const QJsonValue& value, QString& why)
{
    if (!message.type().hasField(name)) {
        why = QString("no field %1 in %2").arg(name, message.typeName().c_str());
        return false;
    }
    const QJsonValue actual = jsonOf(holderOf(message, name));
    const bool same = actual.isDouble() && value.isDouble() ? actual.toDouble() == value.toDouble() : actual == value;
    if (!same)
        why = QString("%1.%2 is %3, expected %4")
                  .arg(message.typeName().c_str(), name, textOf(actual), textOf(value));
    return same;
}

} // namespace velmora::testserver
