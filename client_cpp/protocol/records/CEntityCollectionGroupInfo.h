#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One group of entities with the identifiers of its members.
struct CEntityCollectionGroupInfo : public Record<CEntityCollectionGroupInfo> {
    std::uint64_t id = 0;
    std::uint32_t type = 0;
    vex::base::CStringUtf8 name;
    bool system = false;
    std::vector<std::uint64_t> items;

    CEntityCollectionGroupInfo(std::uint64_t id_ = 0, std::uint32_t type_ = 0, vex::base::CStringUtf8 name_ = {},
                               bool system_ = false, std::vector<std::uint64_t> items_ = {})
        : id(id_), type(type_), name(std::move(name_)), system(system_), items(std::move(items_))
    {
    }
};
extern template struct RecordCodec<CEntityCollectionGroupInfo>;

} // namespace Poker
