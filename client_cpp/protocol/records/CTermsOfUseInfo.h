#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One version of the terms of use.
class CTermsOfUseInfo : public Record<CTermsOfUseInfo> {
public:
    std::uint64_t id = 0;
    std::uint32_t status = 0;            // the server's status code
    vex::base::CStringUtf8 contentRef;   // where the text of the terms is
    vex::base::CStringUtf8 dateCreated;  // date-time text
    vex::base::CStringUtf8 majorChanges; // summary of the major changes
};
extern template struct RecordCodec<CTermsOfUseInfo>;

} // namespace Poker
