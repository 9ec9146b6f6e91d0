#pragma once

// Sample message types (ids from 1500, outside the protocol's range) with one field of every
// holder kind, a wide type and a sample record with version-gated fields. They serve the
// tests, the benchmarks and the decode tool until the protocol's catalogue is in. (The
// client-seat list joins them once its record exists.)

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"
#include "protocol/serialization/SerializationTypes.h"

namespace Poker {

class CMessageFactory;

// A record whose wire form changes with the version: its id switches at 459, its name
// appears at 500 and its amount at 600.
class CSampleRecord : public Record<CSampleRecord> {
public:
    CSampleRecord() = default;
    explicit CSampleRecord(int a) : m_a(a) {}

    friend bool operator==(const CSampleRecord& x, const CSampleRecord& y)
    {
        return x.m_a == y.m_a && x.m_id == y.m_id && x.m_name == y.m_name && x.m_amount == y.m_amount;
    }

    int m_a = 0;
    id_type m_id = 0;
    vex::base::CStringUtf8 m_name;
    int64 m_amount = 0;
};
extern template struct RecordCodec<CSampleRecord>;

enum SampleMessageType : int {
    kSampleAllKinds = 1500, // one field of every kind, version-gated and removed fields
    kSampleEmpty = 1501,    // no fields
    kSampleWide = 1502,     // 48 fields, lists of records
    kSampleHandshake = 6,   // coded at protocol 458 like the real version handshake
};

// Registers the sample types in a factory (normally a private one).
void registerSampleMessageTypes(CMessageFactory& factory);

} // namespace Poker
