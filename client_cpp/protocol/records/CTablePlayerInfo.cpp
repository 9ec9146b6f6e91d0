#include "protocol/records/CTablePlayerInfo.h"

#include "base/CDateTime.h"
#include "protocol/records/AttributeTag2.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CTablePlayerInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;
using Tag2 = rec::AttributeTag2<R>;

namespace {

void appendStickers(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.appendUInt64(r.stickers.size()).append('[');
    for (std::size_t i = 0; i < r.stickers.size(); ++i) {
        if (i != 0)
            out.append(',');
        out.appendUInt64(r.stickers[i]);
    }
    out.append(']');
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CTablePlayerInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::playerNick, rec::Text>("playerNick"),
        F::field<&R::cash, rec::Packed>("cash"),
        F::field<&R::playerRate, rec::Raw>("playerRate"),
        F::field<&R::playerAvatar, rec::VarId>("playerAvatar"),
        F::field<&R::playerLevel, rec::VarId>("playerLevel"),
        F::field<&R::pro, rec::Bool8>("pro"),
        F::field<&R::proColor, rec::Raw>("proColor"),
        F::field<&R::displayName, rec::Text>("displayName"),
        F::field<&R::playerCountryId, rec::Id>("playerCountryId"),
        F::field<&R::entryCnt, rec::U8>("entryCnt"),
        F::field<&R::extraEntryIdx, rec::U8>("extraEntryIdx"),
        F::field<&R::bounty, rec::Bool8>("bounty"),
        F::field<&R::bntyKnockoutReward, rec::Packed>("bntyKnockoutReward"),
        F::field<&R::playerEntryIdx, rec::U8>("playerEntryIdx"),
        F::field<&R::entryState, rec::I8>("entryState"),
        F::field<&R::leavedEntriesMask, rec::Raw>("leavedEntriesMask"),
        F::field<&R::seatIdx, rec::U8>("seatIdx"),
        F::field<&R::isSeatReserved, rec::Bool8>("isSeatReserved"),
        F::field<&R::playerName, rec::Text>("playerName"),
        F::field<&R::playerFamilyName, rec::Text>("playerFamilyName"),
        F::custom("tag2", rec::below(299), &Tag2::write, &Tag2::read, &Tag2::size),
        F::field<&R::lastPlayerActivity, rec::Text>("lastPlayerActivity"),
        F::field<&R::isRabbitHuntingPurchased, rec::Bool8>("isRabbitHuntingPurchased"),
        F::field<&R::stickers, rec::List<rec::Id, rec::CountU32>>("stickers", rec::from(243)),
        F::attributes(rec::from(299)),
        F::field<&R::skillLevel, rec::VarU32>("skillLevel", rec::from(670)),
    };
    static constexpr const char* kTextOpen = "CTablePlayerInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>("playerId="),
        T::show<&R::playerNick>(", playerNick="),
        T::show<&R::cash>(", cash="),
        T::show<&R::playerRate>(", playerRate="),
        T::show<&R::playerAvatar>(", playerAvatar="),
        T::show<&R::playerLevel>(", playerLevel="),
        T::show<&R::pro, rec::BoolWord>(", pro="),
        T::show<&R::proColor>(", proColor="),
        T::show<&R::displayName>(", displayName="),
        T::show<&R::playerCountryId>(", playerCountryId="),
        T::show<&R::bounty, rec::BoolWord>(", bounty="),
        T::show<&R::bntyKnockoutReward>(", bntyKnockoutReward="),
        T::show<&R::playerEntryIdx>(", playerEntryIdx="),
        T::show<&R::entryState>(", entryState="),
        T::show<&R::leavedEntriesMask>(", leavedEntriesMask="),
        T::show<&R::entryCnt>(", entryCnt="),
        T::show<&R::extraEntryIdx>(", extraEntryIdx="),
        T::show<&R::seatIdx>(", seatIdx="),
        T::show<&R::isSeatReserved, rec::BoolWord>(", isSeatReserved="),
        T::show<&R::playerName>(", playerName="),
        T::show<&R::playerFamilyName>(", playerFamilyName="),
        T::show<&R::lastPlayerActivity>(", lastPlayerActivity="),
        T::show<&R::isRabbitHuntingPurchased>(", is-rabbit-hunting-purchased="),
        // Below 299 the map holds what the plain "tag2" text brought.
        T::piece(", attributes=", &Tag2::appendAttributes),
        T::piece<&R::stickers>(", stickerListSize=", &appendStickers),
        T::show<&R::skillLevel>(", skillLevel="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

using X = CTablePlayerInfoEx;

template <>
struct RecordSchema<X> {
    static constexpr const char* kListName = "CTablePlayerInfoEx";
    static constexpr rec::Field<X> kFields[] = {
        rec::FieldsOf<X>::base<CTablePlayerInfo>(),
        rec::FieldsOf<X>::field<&X::chatDisabled, rec::Bool8>("chatDisabled"),
    };
    static constexpr const char* kTextOpen = "CTablePlayerInfoEx( ";
    static constexpr rec::Show<X> kText[] = {
        rec::TextOf<X>::part<CTablePlayerInfo>(),
        rec::TextOf<X>::show<&X::chatDisabled, rec::BoolWord>(", chatDisabled="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<X>;
template struct ListHolderMaker<X>;

CTablePlayerInfo::CTablePlayerInfo() : lastPlayerActivity(vex::base::CDateTime::nullDateTime())
{
}

} // namespace Poker
