#pragma once

#include "protocol/serialization/CFieldDescriptor.h"

namespace Poker {

// A password text; always starts empty.
class CPasswordStringDescriptor : public CFieldDescriptor {
public:
    using CFieldDescriptor::CFieldDescriptor;

    const char* typeName() const override;
    std::unique_ptr<CHolder> createHolder() const override;
    PlacedHolder placement() const override;
};

} // namespace Poker
