#pragma once

// The makers of the holders of message fields that carry records: one record, or a counted list
// of them. They are declared here and compiled once, in the unit of their record, by one line
// there (see RecordHolderMakers.h):
//
//     template struct OneHolderMaker<R>;   // R travels as one record in message fields
//     template struct ListHolderMaker<R>;  // R travels in counted lists in message fields
//
// so the record-kind table takes their addresses without building every record's
// constructors, virtual tables and list code in one unit of its own.

#include "protocol/serialization/FieldRow.h"

#include <memory>

namespace Poker {

template <class T>
struct OneHolderMaker {
    static std::unique_ptr<CHolder> make(const RecordBinding& binding, bool removed, ProtocolVersion version);
};

template <class T>
struct ListHolderMaker {
    static std::unique_ptr<CHolder> make(const RecordBinding& binding, bool removed, ProtocolVersion version);
};

} // namespace Poker
