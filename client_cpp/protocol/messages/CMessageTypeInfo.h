#pragma once

#include "base/CStringUtf8.h"
#include "protocol/messages/CHolderLayout.h"
#include "protocol/messages/MessageRow.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Poker {

class CFieldDescriptor;
class CHolder;
class CMessageFactory;

// A registered message type: the number that travels as the message's 16-bit type, its name
// and its fields in wire order: either a view over constant field rows (the catalogue) or
// field descriptors that it owns (types registered one by one).
class CMessageTypeInfo {
public:
    // Takes ownership of the descriptors, also when the construction fails.
    CMessageTypeInfo(int id, const char* name, const std::vector<CFieldDescriptor*>& descriptors,
                     const char* description);
    CMessageTypeInfo(int id, const char* name, std::vector<std::unique_ptr<CFieldDescriptor>>&& descriptors,
                     const char* description);
    // Takes the descriptors over; when that fails, frees them all before throwing on.
    static std::vector<std::unique_ptr<CFieldDescriptor>> takeOwnership(const std::vector<CFieldDescriptor*>& descriptors);
    // Keeps a view over the row's fields, which outlive the type (static rows).
    explicit CMessageTypeInfo(const MessageRow& row);
    ~CMessageTypeInfo();

    CMessageTypeInfo(const CMessageTypeInfo&) = delete;
    CMessageTypeInfo& operator=(const CMessageTypeInfo&) = delete;

    // One new holder per field, in field order.
    void createHolders(std::vector<std::unique_ptr<CHolder>>& fields) const;
    // The holder of one field on its own, as createHolders makes it.
    std::unique_ptr<CHolder> createHolder(std::size_t index) const;
    // Where the holders of a message of this type sit in the message's one block.
    const CHolderLayout& holderLayout() const noexcept { return *m_layout; }
    bool hasField(const char* fieldName) const noexcept;
    std::size_t fieldCount() const noexcept { return m_rows.empty() ? m_descriptors.size() : m_rows.size(); }
    const char* fieldName(std::size_t index) const noexcept;
    // The type name of the field's kind ("int", "string", "CTablesInfo", ...).
    const char* fieldTypeName(std::size_t index) const;
    // A field whose text form is masked (passwords, access codes, tokens).
    bool isSecretField(std::size_t index) const noexcept;
    // Index of the first field of exactly that name; ELogicError "ERROR: unknown field: ..." if none.
    int fieldIndex(const char* fieldName) const;

    int id() const noexcept { return m_id; }
    const vex::base::CStringUtf8& name() const noexcept { return m_name; }
    const vex::base::CStringUtf8& description() const noexcept { return m_description; }
    // The descriptors of a type registered one by one (empty for a catalogue type).
    const std::vector<std::unique_ptr<CFieldDescriptor>>& descriptors() const noexcept { return m_descriptors; }
    // The field rows of a catalogue type (empty for a type registered one by one).
    std::span<const FieldRow> fieldRows() const noexcept { return m_rows; }
    // The factory this type is registered in (it makes the messages nested in this type's).
    const CMessageFactory* factory() const noexcept { return m_factory; }
    void setFactory(const CMessageFactory* factory) noexcept { m_factory = factory; }

private:
    int m_id;
    vex::base::CStringUtf8 m_name;
    std::vector<std::unique_ptr<CFieldDescriptor>> m_descriptors;
    std::span<const FieldRow> m_rows;
    vex::base::CStringUtf8 m_description;
    const CMessageFactory* m_factory = nullptr;
    std::unique_ptr<CHolderLayout> m_layout;

    std::unique_ptr<CHolderLayout> planLayout() const;
};

} // namespace Poker
