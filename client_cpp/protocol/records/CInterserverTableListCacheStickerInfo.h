#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CStickerInfo.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A sticker as the table list cache of the servers exchanges it: the sticker record as it is.
class CInterserverTableListCacheStickerInfo : public Record<CInterserverTableListCacheStickerInfo, CStickerInfo> {
public:
};
extern template struct RecordCodec<CInterserverTableListCacheStickerInfo>;

} // namespace Poker
