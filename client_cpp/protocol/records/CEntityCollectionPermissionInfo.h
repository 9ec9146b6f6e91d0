#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One permission of a subject on an item of an entity collection.
struct CEntityCollectionPermissionInfo : public Record<CEntityCollectionPermissionInfo> {
    std::uint32_t subjectType = 0;
    std::uint64_t subjectId = 0;
    std::uint32_t type = 0;
    std::uint64_t itemId = 0;
    std::uint32_t permission = 0;
    bool allow = false;

    CEntityCollectionPermissionInfo(std::uint32_t subjectType_ = 0, std::uint64_t subjectId_ = 0, std::uint32_t type_ = 0,
                                    std::uint64_t itemId_ = 0, std::uint32_t permission_ = 0, bool allow_ = false)
        : subjectType(subjectType_), subjectId(subjectId_), type(type_), itemId(itemId_), permission(permission_), allow(allow_)
    {
    }
};
extern template struct RecordCodec<CEntityCollectionPermissionInfo>;

} // namespace Poker
