#pragma once

#include "protocol/serialization/CVHolder.h"

namespace Poker {

// A password text: coded exactly like any text, masked in the text form.
class CPasswordStringHolder : public CVHolder<vex::base::CStringUtf8> {
public:
    CPasswordStringHolder(bool removed, std::uint32_t version);
    using CVHolder<vex::base::CStringUtf8>::operator=;

    // Never shows any part of the password, nor its length.
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};

} // namespace Poker
