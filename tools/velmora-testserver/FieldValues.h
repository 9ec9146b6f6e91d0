#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace Poker {
class CMessage;
}

namespace velmora::testserver {

// Message fields by name from JSON values, so scripts can be written as JSON: texts,
// numbers, bools and ids, and player option lists as [{"key": ..., "value": ...}].
// ELogicError for an unknown field or a kind scripts cannot set.
void setField(Poker::CMessage& message, const char* name, const QJsonValue& value);
void setFields(Poker::CMessage& message, const QJsonObject& fields);
// True when the field holds the value; `why` says what differed.
bool fieldEquals(const Poker::CMessage& message, const char* name, const QJsonValue& value, QString& why);

} // namespace velmora::testserver
