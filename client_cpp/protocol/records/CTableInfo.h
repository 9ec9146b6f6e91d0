#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CAttributesMixin.h"
#include "protocol/records/CTableInfoGroupActivity.h"
#include "protocol/records/CTableInfoPermanent.h"
#include "protocol/records/CTableInfoState.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The table descriptor: the permanent part, the state, the group activities and the
// attributes over one table id. A descriptor of kind 2 carries only its id: the table is
// unchanged since the last full descriptor.
class CTableInfo : public Record<CTableInfo, CTableInfoPermanent, CTableInfoState, CTableInfoGroupActivity>,
                   public CAttributesMixin {
public:
    static constexpr std::int32_t kUnchanged = 2;

    std::int32_t kind = 1;
    vex::base::CStringUtf8 creatorName;
    std::uint64_t creatorAvatarId = 0;
    std::uint64_t ntprs = 0;

    bool isUnchanged() const noexcept { return kind == kUnchanged; }
    // Every part and field but `kind`; attributes by their values.
    bool operator==(const CTableInfo& other) const;
};
extern template struct RecordCodec<CTableInfo>;

} // namespace Poker
