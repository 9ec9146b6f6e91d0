#include "protocol/records/CInterserverTournamentsCacheTournamentInfoEx.h"

#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CInterserverTournamentsCacheTournamentInfoEx;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;
using rec::tour::fullOnly;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CInterserverTournamentsCacheTournamentInfoEx";
    static constexpr rec::Field<R> kFields[] = {
        F::base<CTournamentInfoEx>(),
        fullOnly(F::field<&R::originalStartDate, rec::Text>("originalStartDate")),
        fullOnly(F::field<&R::originalCreatedStamp, rec::Text>("originalCreatedStamp")),
        fullOnly(F::field<&R::originalStartedStamp, rec::Text>("originalStartedStamp")),
        fullOnly(F::field<&R::originalEndedStamp, rec::Text>("originalEndedStamp")),
    };
    static constexpr const char* kTextOpen = "CInterserverTournamentsCacheTournamentInfoEx( ";
    static constexpr rec::Show<R> kText[] = {
        T::part<CTournamentInfoEx>(),
        fullOnly(T::showAlways<&R::originalStartDate>(" originalStartDate =")),
        fullOnly(T::showAlways<&R::originalCreatedStamp>(" originalCreatedStamp =")),
        fullOnly(T::showAlways<&R::originalStartedStamp>(" originalStartedStamp =")),
        fullOnly(T::showAlways<&R::originalEndedStamp>(" originalEndedStamp =")),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
