#include "protocol/records/CCasinoBetNotification.h"

#include "protocol/records/SignedVarCodec.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using R = CCasinoBetNotification;
using F = rec::FieldsOf<R>;

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CCasinoBetNotification";
    static constexpr const char* kListName = "CCasinoBetNotifications";
    // The e-mail is declared second but travels last.
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerName, rec::Text>("playerName"),
        F::field<&R::startedStamp, rec::Text>("startedStamp"),
        F::field<&R::endedStamp, rec::Text>("endedStamp"),
        F::field<&R::externalRoundId, rec::Text>("externalRoundId"),
        F::field<&R::provider, rec::Text>("provider"),
        F::field<&R::moneyType, rec::VarS32>("moneyType"),
        F::field<&R::roundId, rec::Id>("roundId"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::gameId, rec::Id>("gameId"),
        F::field<&R::sumBet, rec::Packed>("sumBet"),
        F::field<&R::sumWon, rec::Packed>("sumWon"),
        F::field<&R::gameName, rec::Text, rec::zero>("gameName", rec::from(539)),
        F::field<&R::email, rec::Text, rec::zero>("email", rec::from(668)),
    };
    static constexpr const char* kTextOpen = "CCasinoBetNotification( ";
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

// Every field whatever the version.
vex::base::CStringUtf8 R::toString(std::uint32_t) const { return RecordCodec<R>::text(*this, 0xFFFFFFFFu); }

} // namespace Poker
