#include "protocol/messages/CMessageTypeInfo.h"

#include "base/Exceptions.h"
#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CHolder.h"
#include "protocol/serialization/CPasswordStringDescriptor.h"

#include <cstring>

namespace Poker {

std::vector<std::unique_ptr<CFieldDescriptor>> CMessageTypeInfo::takeOwnership(
    const std::vector<CFieldDescriptor*>& descriptors)
{
    std::vector<std::unique_ptr<CFieldDescriptor>> owned;
    try {
        owned.reserve(descriptors.size());
    } catch (...) {
        for (CFieldDescriptor* descriptor : descriptors)
            delete descriptor;
        throw;
    }
    for (CFieldDescriptor* descriptor : descriptors)
        owned.emplace_back(descriptor); // cannot throw after the reserve
    return owned;
}

CMessageTypeInfo::CMessageTypeInfo(int id, const char* name, const std::vector<CFieldDescriptor*>& descriptors,
                                   const char* description)
    : CMessageTypeInfo(id, name, takeOwnership(descriptors), description)
{
}

CMessageTypeInfo::CMessageTypeInfo(int id, const char* name,
                                   std::vector<std::unique_ptr<CFieldDescriptor>>&& descriptors,
                                   const char* description)
    : m_id(id)
    , m_name(name ? name : "")
    , m_descriptors(std::move(descriptors)) // if a text is refused, the caller's vector still frees them
    , m_description(description ? description : "")
    , m_layout(planLayout())
{
}

CMessageTypeInfo::CMessageTypeInfo(const MessageRow& row)
    : m_id(row.id)
    , m_name(row.name ? row.name : "")
    , m_rows(row.fields)
    , m_description(row.description ? row.description : "")
    , m_layout(planLayout())
{
}

CMessageTypeInfo::~CMessageTypeInfo() = default;

std::unique_ptr<CHolderLayout> CMessageTypeInfo::planLayout() const
{
    std::vector<PlacedHolder> placements;
    placements.reserve(fieldCount());
    if (!m_rows.empty()) {
        for (const FieldRow& row : m_rows)
            placements.push_back(rowPlacement(row));
    } else {
        for (const auto& descriptor : m_descriptors)
            placements.push_back(descriptor->placement());
    }
    return std::make_unique<CHolderLayout>(placements);
}

std::unique_ptr<CHolder> CMessageTypeInfo::createHolder(std::size_t index) const
{
    return m_rows.empty() ? m_descriptors[index]->createHolder() : makeHolder(m_rows[index]);
}

void CMessageTypeInfo::createHolders(std::vector<std::unique_ptr<CHolder>>& fields) const
{
    fields.reserve(fields.size() + fieldCount());
    for (std::size_t i = 0; i < fieldCount(); ++i)
        fields.push_back(createHolder(i));
}

const char* CMessageTypeInfo::fieldName(std::size_t index) const noexcept
{
    return m_rows.empty() ? m_descriptors[index]->name() : m_rows[index].name;
}

const char* CMessageTypeInfo::fieldTypeName(std::size_t index) const
{
    return m_rows.empty() ? m_descriptors[index]->typeName() : typeName(m_rows[index]);
}

bool CMessageTypeInfo::isSecretField(std::size_t index) const noexcept
{
    if (m_rows.empty())
        return dynamic_cast<const CPasswordStringDescriptor*>(m_descriptors[index].get()) != nullptr;
    const FieldRow& row = m_rows[index];
    return row.kind == FieldKind::Pwd || row.secret;
}

bool CMessageTypeInfo::hasField(const char* fieldName) const noexcept
{
    for (std::size_t i = 0; i < fieldCount(); ++i) {
        if (std::strcmp(this->fieldName(i), fieldName) == 0)
            return true;
    }
    return false;
}

int CMessageTypeInfo::fieldIndex(const char* fieldName) const
{
    for (std::size_t i = 0; i < fieldCount(); ++i) {
        if (std::strcmp(this->fieldName(i), fieldName) == 0)
            return static_cast<int>(i);
    }
    vex::base::CStringUtf8 text("ERROR: unknown field: ");
    text.append(m_name).append(".").append(fieldName);
    throw vex::base::ELogicError(text);
}

} // namespace Poker
