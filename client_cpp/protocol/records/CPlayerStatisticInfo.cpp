#include "protocol/records/CPlayerStatisticInfo.h"

#include "protocol/converters/GameTypeTables.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CPlayerStatisticInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {
// The converter's key of the game type, looked up by the byte it travels as.
struct GameTypeKey {
    static void text(CStringUtf8& out, std::int32_t gameType)
    {
        out.append(gameTypeConverter().findByValue(static_cast<std::uint8_t>(gameType)).key);
    }
};
} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPlayerStatisticInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::plr1, rec::Id>("plr1"),
        F::field<&R::plr2, rec::Id>("plr2"),
        F::field<&R::GT, rec::I8>("GT"),
        F::field<&R::statisticType, rec::I8>("statisticType"),
        F::field<&R::BB, rec::Packed, rec::zero>("BB", rec::from(186)),
        F::field<&R::numHands, rec::Raw>("numHands"),
        F::field<&R::vpip, rec::Raw>("vpip"),
        F::field<&R::pfr, rec::Raw>("pfr"),
        F::field<&R::bet3, rec::Raw>("bet3"),
        F::field<&R::foldToBet3, rec::Raw>("foldToBet3"),
        F::field<&R::afq, rec::Raw>("afq"),
        F::field<&R::cbet, rec::Raw>("cbet"),
        F::field<&R::wtsd, rec::Raw>("wtsd"),
        F::field<&R::wsd, rec::Raw>("wsd"),
        F::field<&R::wwsf, rec::Raw, rec::zero>("wwsf", rec::from(374)),
        F::field<&R::ats, rec::Raw, rec::zero>("ats", rec::from(374)),
        F::field<&R::hw, rec::Raw, rec::zero>("hw", rec::from(398)),
        F::field<&R::tfs, rec::Raw, rec::zero>("tfs", rec::from(398)),
        F::field<&R::tfsSb, rec::Raw, rec::zero>("tfsSb", rec::from(398)),
        F::field<&R::tfsBb, rec::Raw, rec::zero>("tfsBb", rec::from(398)),
        F::field<&R::tfsO, rec::Raw, rec::zero>("tfsO", rec::from(398)),
        // On the wire the check-raise comes first, the reverse of the text order.
        F::field<&R::checkRaise, rec::Raw, rec::zero>("checkRaise", rec::from(428)),
        F::field<&R::foldToCbet, rec::Raw, rec::zero>("foldToCbet", rec::from(428)),
        F::field<&R::openLimp, rec::Raw, rec::zero>("openLimp", rec::from(667)),
        F::field<&R::openRaise, rec::Raw, rec::zero>("openRaise", rec::from(669)),
        F::field<&R::openLimpTrashHand, rec::Raw, rec::zero>("openLimpTrashHand", rec::from(669)),
        F::field<&R::openRaiseTrashHand, rec::Raw, rec::zero>("openRaiseTrashHand", rec::from(669)),
        F::field<&R::bet3TrashHand, rec::Raw, rec::zero>("bet3TrashHand", rec::from(669)),
    };
    // Every field but the hw and tfs family prints at any version.
    static constexpr const char* kTextOpen = "CPlayerStatisticInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::plr1>("plr1="),
        T::showAlways<&R::plr2>(", plr2="),
        T::showAlways<&R::GT, GameTypeKey>(", GT="),
        T::showAlways<&R::statisticType, rec::Letter>(", statisticType="),
        T::showAlways<&R::BB>(", BB="),
        T::showAlways<&R::numHands>(", numHands="),
        T::showAlways<&R::vpip>(", vpip="),
        T::showAlways<&R::pfr>(", pfr="),
        T::showAlways<&R::bet3>(", bet3="),
        T::showAlways<&R::foldToBet3>(", foldToBet3="),
        T::showAlways<&R::afq>(", afq="),
        T::showAlways<&R::cbet>(", cbet="),
        T::showAlways<&R::wtsd>(", wtsd="),
        T::showAlways<&R::wsd>(", wsd="),
        T::showAlways<&R::wwsf>(", wwsf="),
        T::showAlways<&R::ats>(", ats="),
        T::showAlways<&R::foldToCbet>(", foldToCbet="),
        T::showAlways<&R::checkRaise>(", checkRaise="),
        T::showAlways<&R::openLimp>(", openLimp="),
        T::showAlways<&R::openRaise>(", openRaise="),
        T::showAlways<&R::openLimpTrashHand>(", openLimpTrashHand="),
        T::showAlways<&R::openRaiseTrashHand>(", openRaiseTrashHand="),
        T::showAlways<&R::bet3TrashHand>(", bet3TrashHand="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

void CPlayerStatisticInfo::appendFields(CStringUtf8& out, std::uint32_t protocolVersion) const
{
    RecordCodec<R>::appendText(*this, out, protocolVersion);
}

} // namespace Poker
