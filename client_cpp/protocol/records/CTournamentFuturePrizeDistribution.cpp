#include "protocol/records/CTournamentFuturePrizeDistribution.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTournamentFuturePrizeDistribution;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentFuturePrizeDistribution";
    static constexpr const char* kListName = "CTournamentFuturePrizeDistribution";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playersFrom, rec::Raw>("playersFrom"),
        F::field<&R::playersTo, rec::Raw>("playersTo"),
        F::field<&R::numPrizePlaces, rec::Raw>("numPrizePlaces"),
        F::field<&R::numTicketPlacesFrom, rec::Raw>("numTicketPlacesFrom"),
        F::field<&R::numTicketPlacesTo, rec::Raw>("numTicketPlacesTo"),
    };
    static constexpr const char* kTextOpen = "CTournamentFuturePrizeDistribution(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playersFrom>("playersFrom="),
        T::show<&R::playersTo>(",playersTo="),
        T::show<&R::numPrizePlaces>(",numPrizePlaces="),
        T::show<&R::numTicketPlacesFrom>(",numTicketPlacesFrom="),
        T::show<&R::numTicketPlacesTo>(",numTicketPlacesTo="),
    };
    static constexpr const char* kTextClose = ",)";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
