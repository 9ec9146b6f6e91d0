#include "protocol/records/CPlayerLevelInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CPlayerLevelInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {
void appendPermissions(const R& r, CStringUtf8& out, std::uint32_t)
{
    rec::appendBit(out.append(", allowUseChat = "), r.isAllowUseChat());
    rec::appendBit(out.append(", allowChangeChatColor = "), r.isAllowChangeChatColor());
    rec::appendBit(out.append(", allowChangeAvatar = "), r.isAllowChangeAvatar());
}
} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CPlayerLevelInfo";
    static constexpr const char* kListName = "CPlayerLevelInfoList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::VarId>("id"),
        F::field<&R::order, rec::VarU32>("order"),
        F::field<&R::flags, rec::VarU32>("flags"),
        F::field<&R::minCashAmount, rec::Packed>("minCashAmount"),
        F::field<&R::name, rec::Text>("name"),
    };
    static constexpr const char* kTextOpen = "CPlayerLevelInfo(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>(" id = "),
        T::show<&R::order>(", order="),
        T::show<&R::name>(", name = "),
        T::show<&R::minCashAmount>(", minCashAmount = "),
        T::piece("", &appendPermissions),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
