#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One country of the service: codes, name, phone format, whether registration and login are
// open, minimum age, dialling code, main currency and identity document format.
class CCountryInfo : public Record<CCountryInfo> {
public:
    std::uint64_t id = 0;
    vex::base::CStringUtf8 isoCode;
    vex::base::CStringUtf8 phoneFormat;
    vex::base::CStringUtf8 name;
    bool registrationEnabled = false;
    bool loginEnabled = false;
    std::uint32_t minAgeToPlay = 18;
    std::uint32_t dialCode = 0;
    vex::base::CStringUtf8 mainCurrency;
    vex::base::CStringUtf8 primaryDocumentFormat;
    vex::base::CStringUtf8 isoCode3;
    // A local text of the client: never travels, never printed, copied with the record.
    vex::base::CStringUtf8 tag;
};
extern template struct RecordCodec<CCountryInfo>;

} // namespace Poker
