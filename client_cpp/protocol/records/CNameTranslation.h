#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The translated name of an object for one skin and one language.
class CNameTranslation : public Record<CNameTranslation> {
public:
    vex::base::CStringUtf8 skin;
    vex::base::CStringUtf8 lang;
    vex::base::CStringUtf8 text;
};
extern template struct RecordCodec<CNameTranslation>;

} // namespace Poker
