#include "protocol/records/CTransHistoryRec.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTransHistoryRec;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// A type below 256 is a letter; from 256 on it is a number.
void appendType(const R& r, vex::base::CStringUtf8& out, std::uint32_t)
{
    if (r.type >= 256)
        out.appendInt64(r.type);
    else
        rec::appendLetter(out, r.type);
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTransHistoryRec";
    static constexpr const char* kListName = "CTransHistoryRec";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::transactionId, rec::Id>("transactionId"),
        F::field<&R::stamp, rec::Text>("stamp"),
        F::field<&R::type, rec::Raw>("type"),
        F::field<&R::subType, rec::Raw>("subType"),
        F::field<&R::amount, rec::Packed>("amount"),
        F::field<&R::notes, rec::Text>("notes"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::bb, rec::Packed>("bb"),
        F::field<&R::ba, rec::Packed>("ba"),
    };
    static constexpr const char* kTextOpen = "CTransHistoryRec( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::transactionId>("transactionId="),
        T::show<&R::stamp>(", stamp="),
        T::piece<&R::type>(", type=", &appendType),
        T::show<&R::subType>(", subType="),
        T::show<&R::amount, rec::Money>(", amount="),
        T::show<&R::notes>(", notes="),
        T::show<&R::moneyType>(", moneyType="),
        T::show<&R::bb, rec::Money>(", bb="),
        T::show<&R::ba, rec::Money>(", ba="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
