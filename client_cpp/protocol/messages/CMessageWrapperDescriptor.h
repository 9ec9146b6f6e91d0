#pragma once

#include "protocol/serialization/CFieldDescriptor.h"

#include <memory>

namespace Poker {

class CMessage;

// A field whose value is a whole message; its holders share the default message (if any).
class CMessageWrapperDescriptor : public CFieldDescriptor {
public:
    CMessageWrapperDescriptor(const char* name, const char* description, std::shared_ptr<CMessage> defaultMessage,
                              ProtocolVersion version) noexcept;
    ~CMessageWrapperDescriptor() override;

    const char* typeName() const override;
    std::unique_ptr<CHolder> createHolder() const override;

    std::shared_ptr<CMessage> m_default;
};

} // namespace Poker
