#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One translated text that the server keeps per skin and locale.
struct CTranslation : public Record<CTranslation> {
    vex::base::CStringUtf8 key;
    vex::base::CStringUtf8 locale;
    vex::base::CStringUtf8 skinKey;
    vex::base::CStringUtf8 text;
    std::int32_t appType = 1;
};
extern template struct RecordCodec<CTranslation>;

} // namespace Poker
