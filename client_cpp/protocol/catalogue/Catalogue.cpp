#include "protocol/catalogue/Catalogue.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/messages/CMessageFactory.h"

using vex::base::CStringUtf8;

namespace Poker {

namespace catalogue {

namespace {

bool carriesObject(FieldKind kind) noexcept
{
    switch (kind) {
    case FieldKind::Seats:
    case FieldKind::List:
    case FieldKind::Rec:
    case FieldKind::Cards:
    case FieldKind::Msg: return true;
    default: return false;
    }
}

CStringUtf8 typeLabel(const MessageRow& type)
{
    return vex::base::format("type %1 '%2'", type.id, type.name ? type.name : "");
}

void checkFields(const MessageRow& type)
{
    for (const FieldRow& field : type.fields) {
        if (!field.name || !*field.name)
            throw vex::base::ELogicError(typeLabel(type).append(": a field without a name"));
        if (carriesObject(field.kind) && !field.record)
            throw vex::base::ELogicError(
                typeLabel(type).append(", field '").append(field.name).append("': no object kind bound"));
    }
}

} // namespace

void registerTypes(CMessageFactory& factory, std::span<const MessageRow> types)
{
    for (const MessageRow& type : types) {
        checkFields(type);
        try {
            factory.registerMessageType(type);
        } catch (const vex::base::EException& error) {
            throw vex::base::ELogicError(typeLabel(type).append(": ").append(error.message()));
        }
    }
}

} // namespace catalogue

void registerCatalogue(CMessageFactory& factory)
{
    for (const catalogue::Family& family : catalogue::kFamilies)
        catalogue::registerTypes(factory, family.types());
}

} // namespace Poker
