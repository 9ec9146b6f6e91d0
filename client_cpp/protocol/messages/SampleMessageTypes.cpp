#include "protocol/messages/SampleMessageTypes.h"

#include "protocol/messages/CAttributesInfo.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/CMessageWrapperDescriptor.h"
#include "protocol/serialization/CCardsSetDescriptor.h"
#include "protocol/serialization/CIdDescriptor.h"
#include "protocol/serialization/CIdListDescriptor.h"
#include "protocol/serialization/CPasswordStringDescriptor.h"
#include "protocol/serialization/CPlayerLimitsInfo.h"
#include "protocol/serialization/CSelfFieldDescriptor.h"
#include "protocol/serialization/CSimpleVectorFieldDescriptor.h"
#include "protocol/serialization/CValueAsFieldDescriptor.h"
#include "protocol/serialization/CValueFieldDescriptor.h"
#include "protocol/serialization/CVectorFieldDescriptor.h"
#include "protocol/serialization/Codecs.h"

using vex::base::CStringUtf8;

namespace Poker {

namespace {
constexpr std::uint32_t kNameVersion = 500;
constexpr std::uint32_t kAmountVersion = 600;
} // namespace

void CSampleRecord::write(COutStream& out) const
{
    codec::Fixed<int>::write(out, m_a);
    codec::ObjectId::write(out, m_id);
    if (out.atLeast(kNameVersion))
        codec::String::write(out, m_name);
    if (out.atLeast(kAmountVersion))
        codec::Packed64::write(out, m_amount);
}

void CSampleRecord::read(CInStream& in)
{
    codec::Fixed<int>::read(in, m_a);
    codec::ObjectId::read(in, m_id);
    if (in.atLeast(kNameVersion))
        codec::String::read(in, m_name);
    if (in.atLeast(kAmountVersion))
        codec::Packed64::read(in, m_amount);
}

std::uint64_t CSampleRecord::size(std::uint32_t protocolVersion) const
{
    std::uint64_t total = 4 + codec::ObjectId::size(m_id, protocolVersion);
    if (versionAtLeast(protocolVersion, kNameVersion))
        total += codec::String::size(m_name);
    if (versionAtLeast(protocolVersion, kAmountVersion))
        total += codec::Packed64::size(m_amount);
    return total;
}

CStringUtf8 CSampleRecord::toString(std::uint32_t) const
{
    CStringUtf8 text(64);
    text.append("CSampleRecord(a=").append(m_a).append(", id=").append(m_id);
    text.append(", name=").append(m_name).append(", amount=").append(m_amount).append(")");
    return text;
}

namespace {

std::vector<CFieldDescriptor*> allKindsFields()
{
    return {
        new CValueFieldDescriptor<int>("intField", "", -1, 0),
        new CValueFieldDescriptor<unsigned>("uintField", "", 7u, 0),
        new CValueFieldDescriptor<int64>("fundsField", "", 1000, 0),
        new CValueFieldDescriptor<double>("doubleField", "", 0.5, 0),
        new CValueFieldDescriptor<CStringUtf8>("textField", "", CStringUtf8(), 0),
        new CValueAsFieldDescriptor<int, char>("byteField", "", 0, 0),
        new CValueAsFieldDescriptor<bool, char>("flagField", "", true, 0),
        new CIdDescriptor("idField", "", 501, 0),
        new CIdListDescriptor("idListField", "", 0),
        new CPasswordStringDescriptor("password", "", 0),
        new CSelfFieldDescriptor<CSampleRecord>("record", "", 0),
        new CVectorFieldDescriptor<CSampleRecord>("records", "", 0),
        new CSimpleVectorFieldDescriptor<int>("intList", "", 0),
        new CSimpleVectorFieldDescriptor<unsigned>("uintList", "", 0),
        new CSimpleVectorFieldDescriptor<double>("doubleList", "", 0),
        new CSimpleVectorFieldDescriptor<int64>("fundsList", "", 0),
        new CSimpleVectorFieldDescriptor<CStringUtf8>("textList", "", 0),
        new CSelfFieldDescriptor<CPlayerLimitsInfo>("playerLimits", "", 0),
        new CSelfFieldDescriptor<CAttributesInfo>("attributes", "", 0),
        new CMessageWrapperDescriptor("payload", "", nullptr, 0),
        new CValueFieldDescriptor<int>("since572", "", 3, 572),
        (new CValueFieldDescriptor<int>("removedAt657", "", 4, 0))->markRemoved(657),
        new CCardsSetDescriptor("cards", "", 0),
    };
}

std::vector<CFieldDescriptor*> wideFields()
{
    // Names must outlive the descriptors: a static table.
    static const char* const names[] = {
        "w00", "w01", "w02", "w03", "w04", "w05", "w06", "w07", "w08", "w09", "w10", "w11",
        "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23",
        "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35",
        "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47",
    };
    std::vector<CFieldDescriptor*> fields;
    for (int i = 0; i < 48; ++i) {
        const char* name = names[i];
        switch (i % 8) {
        case 0: fields.push_back(new CIdDescriptor(name, "", 0, 0)); break;
        case 1: fields.push_back(new CValueFieldDescriptor<int>(name, "", 0, 0)); break;
        case 2: fields.push_back(new CValueFieldDescriptor<int64>(name, "", 0, 0)); break;
        case 3: fields.push_back(new CValueFieldDescriptor<CStringUtf8>(name, "", CStringUtf8(), 0)); break;
        case 4: fields.push_back(new CValueAsFieldDescriptor<bool, char>(name, "", false, 0)); break;
        case 5: fields.push_back(new CValueFieldDescriptor<unsigned>(name, "", 0u, 0)); break;
        case 6: fields.push_back(new CVectorFieldDescriptor<CSampleRecord>(name, "", 0)); break;
        default: fields.push_back(new CSimpleVectorFieldDescriptor<int64>(name, "", 0)); break;
        }
    }
    return fields;
}

std::vector<CFieldDescriptor*> handshakeFields()
{
    return {
        new CValueFieldDescriptor<int>("protocolVersion", "", 0, 0),
        new CValueFieldDescriptor<CStringUtf8>("clientVersion", "", CStringUtf8(), 0),
        new CIdDescriptor("sessionId", "", 0, 0),
    };
}

} // namespace

void registerSampleMessageTypes(CMessageFactory& factory)
{
    factory.registerMessageType(kSampleAllKinds, "SampleAllKinds", allKindsFields(), "");
    factory.registerMessageType(kSampleEmpty, "SampleEmpty", {}, "");
    factory.registerMessageType(kSampleWide, "SampleWide", wideFields(), "");
    factory.registerMessageType(kSampleHandshake, "SampleHandshake", handshakeFields(), "");
}

} // namespace Poker
