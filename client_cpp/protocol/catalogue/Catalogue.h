#pragma once

#include "protocol/messages/MessageRow.h"

#include <span>

namespace Poker {

class CMessageFactory;

namespace catalogue {

// Registers the types in order. A type that cannot be registered (a clash, a field whose
// object kind has no binding) raises ELogicError naming the type and, where it lies in one,
// the field; the types before it stay registered.
void registerTypes(CMessageFactory& factory, std::span<const MessageRow> types);

} // namespace catalogue
} // namespace Poker
