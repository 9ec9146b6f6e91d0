#include "protocol/messages/SampleMessageTypes.h"

#include "protocol/serialization/CAttributesInfo.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/CMessageWrapperDescriptor.h"
#include "protocol/cards/CCardsSetDescriptor.h"
#include "protocol/serialization/CIdDescriptor.h"
#include "protocol/serialization/CIdListDescriptor.h"
#include "protocol/serialization/CPasswordStringDescriptor.h"
#include "protocol/records/CPlayerLimitsInfo.h"
#include "protocol/serialization/CSelfFieldDescriptor.h"
#include "protocol/serialization/CSimpleVectorFieldDescriptor.h"
#include "protocol/serialization/CValueAsFieldDescriptor.h"
#include "protocol/serialization/CValueFieldDescriptor.h"
#include "protocol/serialization/CVectorFieldDescriptor.h"
#include "protocol/serialization/Codecs.h"
#include "protocol/serialization/RecordSchema.h"

using vex::base::CStringUtf8;

namespace Poker {

using S = CSampleRecord;

// Every piece is printed, also where it does not travel: the sample shows the holder texts.
template <>
struct RecordSchema<S> {
    static constexpr const char* kName = "SampleRecord";
    static constexpr const char* kListName = "SampleRecordList";
    static constexpr rec::Field<S> kFields[] = {
        rec::FieldsOf<S>::field<&S::m_a, rec::Raw>("a"),
        rec::FieldsOf<S>::field<&S::m_id, rec::Id>("id"),
        rec::FieldsOf<S>::field<&S::m_name, rec::Text>("name", rec::from(500)),
        rec::FieldsOf<S>::field<&S::m_amount, rec::Packed>("amount", rec::from(600)),
    };
    static constexpr const char* kTextOpen = "CSampleRecord(";
    static constexpr rec::Show<S> kText[] = {
        rec::TextOf<S>::show<&S::m_a>("a="),
        rec::TextOf<S>::show<&S::m_id>(", id="),
        rec::TextOf<S>::showAlways<&S::m_name>(", name="),
        rec::TextOf<S>::showAlways<&S::m_amount>(", amount="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<S>;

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
