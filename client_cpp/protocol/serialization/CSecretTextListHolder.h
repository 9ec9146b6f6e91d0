#pragma once

#include "protocol/serialization/CVecHolder.h"

namespace Poker {

// A list of secret texts (passwords): coded like any text list, masked in the text form.
class CSecretTextListHolder : public CVecHolder<vex::base::CStringUtf8> {
public:
    using CVecHolder<vex::base::CStringUtf8>::CVecHolder;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};

} // namespace Poker
