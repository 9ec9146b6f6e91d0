#include "cdm/requests/RequestFields.h"

#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

namespace Poker::cdm::request {

using vex::base::CStringUtf8;

void setText(CMessage& message, const char* field, const CStringUtf8& value)
{
    message.fieldHolder<CVHolder<CStringUtf8>>(field)->set(value);
}

void setInt(CMessage& message, const char* field, int value)
{
    message.fieldHolder<CVHolder<int>>(field)->set(value);
}

void setUInt(CMessage& message, const char* field, unsigned value)
{
    message.fieldHolder<CVHolder<unsigned>>(field)->set(value);
}

void setInt64(CMessage& message, const char* field, std::int64_t value)
{
    message.fieldHolder<CVHolder<int64>>(field)->set(value);
}

void setId(CMessage& message, const char* field, std::uint64_t value)
{
    message.fieldHolder<CIdHolder>(field)->set(value);
}

void setBool(CMessage& message, const char* field, bool value)
{
    message.fieldHolder<CVHolder<bool>>(field)->set(value);
}

void setDouble(CMessage& message, const char* field, double value)
{
    message.fieldHolder<CVHolder<double>>(field)->set(value);
}

void appendTexts(CMessage& message, const char* field, const std::vector<CStringUtf8>& values)
{
    auto* list = message.fieldHolder<CVecHolder<CStringUtf8>>(field);
    for (const CStringUtf8& value : values)
        list->add(value);
}

} // namespace Poker::cdm::request
