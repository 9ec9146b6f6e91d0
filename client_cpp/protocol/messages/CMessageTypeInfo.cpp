#include "protocol/messages/CMessageTypeInfo.h"

#include "base/Exceptions.h"
#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CHolder.h"

#include <cstring>

namespace Poker {

CMessageTypeInfo::CMessageTypeInfo(int id, const char* name, const std::vector<CFieldDescriptor*>& descriptors,
                                   const char* description)
    : m_id(id)
{
    // Own the descriptors first, so that they are freed even if a text below is refused.
    m_descriptors.reserve(descriptors.size());
    for (CFieldDescriptor* descriptor : descriptors)
        m_descriptors.emplace_back(descriptor);
    m_name = vex::base::CStringUtf8(name ? name : "");
    m_description = vex::base::CStringUtf8(description ? description : "");
}

CMessageTypeInfo::~CMessageTypeInfo() = default;

void CMessageTypeInfo::createHolders(std::vector<std::unique_ptr<CHolder>>& fields) const
{
    fields.reserve(fields.size() + m_descriptors.size());
    for (const auto& descriptor : m_descriptors)
        fields.push_back(descriptor->createHolder());
}

bool CMessageTypeInfo::hasField(const char* fieldName) const noexcept
{
    for (const auto& descriptor : m_descriptors) {
        if (std::strcmp(descriptor->m_name, fieldName) == 0)
            return true;
    }
    return false;
}

int CMessageTypeInfo::fieldIndex(const char* fieldName) const
{
    for (std::size_t i = 0; i < m_descriptors.size(); ++i) {
        if (std::strcmp(m_descriptors[i]->m_name, fieldName) == 0)
            return static_cast<int>(i);
    }
    vex::base::CStringUtf8 text("ERROR: unknown field: ");
    text.append(m_name).append(".").append(fieldName);
    throw vex::base::ELogicError(text);
}

} // namespace Poker
