#pragma once

#include "base/CStringUtf8.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace Poker {

class CFieldDescriptor;
class CHolder;
class CMessageFactory;

// A registered message type: the number that travels as the message's 16-bit type, its name
// and its field descriptors in wire order (owned).
class CMessageTypeInfo {
public:
    // Takes ownership of the descriptors.
    CMessageTypeInfo(int id, const char* name, const std::vector<CFieldDescriptor*>& descriptors,
                     const char* description);
    ~CMessageTypeInfo();

    CMessageTypeInfo(const CMessageTypeInfo&) = delete;
    CMessageTypeInfo& operator=(const CMessageTypeInfo&) = delete;

    // One new holder per field, in field order.
    void createHolders(std::vector<std::unique_ptr<CHolder>>& fields) const;
    // The bytes of one block that takes all the holders of a message of this type; 0 until a
    // first message has measured it.
    std::size_t holderBlockSize() const noexcept { return m_holderBlockSize.load(std::memory_order_relaxed); }
    void setHolderBlockSize(std::size_t bytes) const noexcept
    {
        m_holderBlockSize.store(bytes, std::memory_order_relaxed);
    }
    bool hasField(const char* fieldName) const noexcept;
    // Index of the first field of exactly that name; ELogicError "ERROR: unknown field: ..." if none.
    int fieldIndex(const char* fieldName) const;

    int id() const noexcept { return m_id; }
    const vex::base::CStringUtf8& name() const noexcept { return m_name; }
    const vex::base::CStringUtf8& description() const noexcept { return m_description; }
    const std::vector<std::unique_ptr<CFieldDescriptor>>& descriptors() const noexcept { return m_descriptors; }
    // The factory this type is registered in (it makes the messages nested in this type's).
    const CMessageFactory* factory() const noexcept { return m_factory; }
    void setFactory(const CMessageFactory* factory) noexcept { m_factory = factory; }

private:
    int m_id;
    vex::base::CStringUtf8 m_name;
    std::vector<std::unique_ptr<CFieldDescriptor>> m_descriptors;
    vex::base::CStringUtf8 m_description;
    const CMessageFactory* m_factory = nullptr;
    mutable std::atomic<std::size_t> m_holderBlockSize{0};
};

} // namespace Poker
