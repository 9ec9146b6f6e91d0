#pragma once

#include "protocol/serialization/CAttributesMixin.h"
#include "protocol/serialization/Record.h"

namespace Poker {

// A record that is nothing but an attribute set: a message's metadata, and a field of its own
// in some messages. Its text is the attribute list's.
class CAttributesInfo : public Record<CAttributesInfo>, public CAttributesMixin {
public:
    CAttributesInfo() = default;
    CAttributesInfo(const CAttributesInfo&) = default;
    CAttributesInfo& operator=(const CAttributesInfo&) = default;
};
extern template struct RecordCodec<CAttributesInfo>;

} // namespace Poker
