#include "protocol/records/CPlayerInTournamentFeesInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPlayerInTournamentFeesInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPlayerInTournamentFeesInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::playerEntryIdx, rec::U8>("playerEntryIdx"),
        F::field<&R::buyIn, rec::Packed>("buyIn"),
        F::field<&R::extraBuyIn, rec::Packed>("extraBuyIn"),
        F::field<&R::entryFee, rec::Packed>("entryFee"),
        F::field<&R::rebuyFee, rec::Packed>("rebuyFee"),
        F::field<&R::addonFee, rec::Packed>("addonFee"),
        F::field<&R::numberRebuy, rec::Raw>("numberRebuy"),
        F::field<&R::numberAddon, rec::Raw>("numberAddon"),
        F::field<&R::placeFrom, rec::Raw, rec::zero>("placeFrom", rec::from(374)),
        F::field<&R::placeTo, rec::Raw, rec::zero>("placeTo", rec::from(374)),
        F::field<&R::level, rec::Raw, rec::zero>("level", rec::from(374)),
        F::field<&R::isp, rec::Bool8, rec::zero>("isp", rec::from(456)),
        F::field<&R::spt, rec::I8, '_'>("spt", rec::from(456)),
        F::field<&R::eid, rec::Text, rec::zero>("eid", rec::from(631)),
        F::field<&R::esc, rec::Text, rec::zero>("esc", rec::from(631)),
        F::field<&R::sid, rec::VarU64, rec::zero>("sid", rec::from(632)),
    };
    static constexpr const char* kTextOpen = "CPlayerInTournamentFeesInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::playerId>("playerId="),
        T::showAlways<&R::playerEntryIdx>(", playerEntryIdx="),
        T::showAlways<&R::buyIn>(", buyIn="),
        T::showAlways<&R::extraBuyIn>(", extraBuyIn="),
        T::showAlways<&R::entryFee>(", entryFee="),
        T::showAlways<&R::rebuyFee>(", rebuyFee="),
        T::showAlways<&R::addonFee>(", addonFee="),
        T::showAlways<&R::numberRebuy>(", numberRebuy="),
        T::showAlways<&R::numberAddon>(", numberAddon="),
        T::showAlways<&R::placeFrom>(", placeFrom="),
        T::showAlways<&R::placeTo>(", placeTo="),
        T::showAlways<&R::level>(", level="),
        T::showAlways<&R::isp>(", isp="),
        T::showAlways<&R::spt, rec::Letter>(", spt="),
        T::showAlways<&R::eid>(", eid="),
        T::showAlways<&R::esc>(", esc="),
        T::showAlways<&R::sid>(", sid="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
