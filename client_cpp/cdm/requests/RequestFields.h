#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <vector>

namespace Poker {
class CMessage;
}

// Filling a request's fields by their catalogue names. Each writes the value and marks the
// field set; an unknown name or a field of another kind raises ELogicError.
namespace Poker::cdm::request {

void setText(CMessage& message, const char* field, const vex::base::CStringUtf8& value);
void setInt(CMessage& message, const char* field, int value);
void setUInt(CMessage& message, const char* field, unsigned value);
void setInt64(CMessage& message, const char* field, std::int64_t value);
void setId(CMessage& message, const char* field, std::uint64_t value);
void setBool(CMessage& message, const char* field, bool value);
void setDouble(CMessage& message, const char* field, double value);
// Appends each text in order (a list holds at most 50000 elements).
void appendTexts(CMessage& message, const char* field, const std::vector<vex::base::CStringUtf8>& values);

} // namespace Poker::cdm::request
