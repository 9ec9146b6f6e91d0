#include "protocol/serialization/FieldRow.h"

#include "base/Exceptions.h"
#include "protocol/serialization/CAsHolder.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CPasswordStringHolder.h"
#include "protocol/serialization/CSecretTextListHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <cstdio>

using vex::base::CStringUtf8;

namespace Poker {

namespace {

const RecordBinding& bindingOf(const FieldRow& row)
{
    if (!row.record)
        throw vex::base::ELogicError(CStringUtf8("field '").append(row.name).append("' has no object kind bound"));
    return *row.record;
}

} // namespace

PlacedHolder rowPlacement(const FieldRow& row) noexcept
{
    const bool removed = row.presence.removed;
    const ProtocolVersion version = row.presence.version;
    const std::int64_t bits = row.defaultBits;
    switch (row.kind) {
    case FieldKind::Id: return placedHolder<CIdHolder>(removed, version, bits);
    case FieldKind::Str:
        if (row.secret)
            return placedHolder<CPasswordStringHolder>(removed, version);
        return placedHolder<CVHolder<CStringUtf8>>(removed, version);
    case FieldKind::Pwd: return placedHolder<CPasswordStringHolder>(removed, version);
    case FieldKind::I32: return placedHolder<CVHolder<int>>(removed, version, bits);
    case FieldKind::U32: return placedHolder<CVHolder<unsigned>>(removed, version, bits);
    case FieldKind::I64: return placedHolder<CVHolder<int64>>(removed, version, bits);
    case FieldKind::F64: return placedHolder<CVHolder<double>>(removed, version, bits);
    case FieldKind::Bool8: return placedHolder<CAsHolder<bool, char>>(removed, version, bits != 0);
    case FieldKind::Int8: return placedHolder<CAsHolder<int, char>>(removed, version, bits);
    case FieldKind::Ids: return placedHolder<CIdListHolder>(removed, version);
    case FieldKind::ListI32: return placedHolder<CVecHolder<int>>(removed, version);
    case FieldKind::ListU32: return placedHolder<CVecHolder<unsigned>>(removed, version);
    case FieldKind::ListI64: return placedHolder<CVecHolder<int64>>(removed, version);
    case FieldKind::ListF64: return placedHolder<CVecHolder<double>>(removed, version);
    case FieldKind::ListStr:
        if (row.secret)
            return placedHolder<CSecretTextListHolder>(removed, version);
        return placedHolder<CVecHolder<CStringUtf8>>(removed, version);
    default: return {}; // the object kinds: made by their binding
    }
}

std::unique_ptr<CHolder> makeHolder(const FieldRow& row)
{
    if (const PlacedHolder placed = rowPlacement(row); placed.holderClass)
        return makePlaced(placed);
    const bool removed = row.presence.removed;
    const ProtocolVersion version = row.presence.version;
    switch (row.kind) {
    case FieldKind::Seats:
    case FieldKind::List: {
        const RecordBinding& binding = bindingOf(row);
        return binding.makeList(binding, removed, version);
    }
    case FieldKind::Rec:
    case FieldKind::Cards:
    case FieldKind::Msg: {
        const RecordBinding& binding = bindingOf(row);
        return binding.makeOne(binding, removed, version);
    }
    default: break;
    }
    throw vex::base::ELogicError(CStringUtf8("field '").append(row.name).append("' has an unknown kind"));
}

const char* kindWord(FieldKind kind) noexcept
{
    switch (kind) {
    case FieldKind::Id: return "id";
    case FieldKind::Str: return "str";
    case FieldKind::Pwd: return "pwd";
    case FieldKind::I32: return "i32";
    case FieldKind::U32: return "u32";
    case FieldKind::I64: return "i64";
    case FieldKind::F64: return "f64";
    case FieldKind::Bool8: return "bool8";
    case FieldKind::Int8: return "int8";
    case FieldKind::Ids: return "ids";
    case FieldKind::ListI32: return "list i32";
    case FieldKind::ListU32: return "list u32";
    case FieldKind::ListI64: return "list i64";
    case FieldKind::ListF64: return "list f64";
    case FieldKind::ListStr: return "list str";
    case FieldKind::Seats: return "seats";
    case FieldKind::List: return "list";
    case FieldKind::Rec: return "rec";
    case FieldKind::Cards: return "cards";
    case FieldKind::Msg: return "msg";
    }
    return "?";
}

CStringUtf8 kindText(const FieldRow& row)
{
    CStringUtf8 text(kindWord(row.kind));
    if ((row.kind == FieldKind::List || row.kind == FieldKind::Rec) && row.record)
        text.append(" ").append(row.record->kindName);
    return text;
}

CStringUtf8 defaultText(const FieldRow& row)
{
    char buffer[32];
    switch (row.kind) {
    case FieldKind::Id:
        std::snprintf(buffer, sizeof buffer, "%llu", static_cast<unsigned long long>(row.defaultBits));
        return CStringUtf8(buffer);
    case FieldKind::I32:
    case FieldKind::U32:
    case FieldKind::I64:
    case FieldKind::Int8:
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(row.defaultBits));
        return CStringUtf8(buffer);
    case FieldKind::F64:
        std::snprintf(buffer, sizeof buffer, "%.1f", row.realDefault());
        return CStringUtf8(buffer);
    case FieldKind::Bool8: return CStringUtf8(row.defaultBits ? "true" : "false");
    case FieldKind::Rec: return CStringUtf8("default");
    case FieldKind::Msg: return CStringUtf8("none");
    default: return CStringUtf8("empty");
    }
}

CStringUtf8 presenceText(const FieldRow& row)
{
    if (!row.presence.removed && row.presence.version == 0)
        return CStringUtf8("all");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s %u", row.presence.removed ? "below" : "from",
                  static_cast<unsigned>(row.presence.version));
    return CStringUtf8(buffer);
}

const char* typeName(const FieldRow& row)
{
    switch (row.kind) {
    case FieldKind::Id: return "id";
    case FieldKind::Str: return "string";
    case FieldKind::Pwd: return "PasswordString";
    case FieldKind::I32: return "int";
    case FieldKind::U32: return "uint";
    case FieldKind::I64: return "Funds";
    case FieldKind::F64: return "double";
    case FieldKind::Bool8: return "bool";
    case FieldKind::Int8: return "int";
    case FieldKind::Ids: return "idList";
    case FieldKind::ListI32: return "IntList";
    case FieldKind::ListU32: return "UIntList";
    case FieldKind::ListI64: return "FundsList";
    case FieldKind::ListF64: return "DoubleList";
    case FieldKind::ListStr: return "StringList";
    case FieldKind::Seats:
    case FieldKind::List: return row.record ? row.record->listTypeName(*row.record) : "?";
    case FieldKind::Rec:
    case FieldKind::Cards:
    case FieldKind::Msg: return row.record ? row.record->oneTypeName(*row.record) : "?";
    }
    return "?";
}

} // namespace Poker
