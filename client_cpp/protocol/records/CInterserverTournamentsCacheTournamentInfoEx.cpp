#include "protocol/records/CInterserverTournamentsCacheTournamentInfoEx.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CInterserverTournamentsCacheTournamentInfoEx;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {
bool isFull(const R& r) { return !r.isUnchanged(); }
} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CInterserverTournamentsCacheTournamentInfoEx";
    static constexpr rec::Field<R> kFields[] = {
        F::base<CTournamentInfoEx>(),
        F::field<&R::originalStartDate, rec::Text>("originalStartDate").onlyIf(&isFull),
        F::field<&R::originalCreatedStamp, rec::Text>("originalCreatedStamp").onlyIf(&isFull),
        F::field<&R::originalStartedStamp, rec::Text>("originalStartedStamp").onlyIf(&isFull),
        F::field<&R::originalEndedStamp, rec::Text>("originalEndedStamp").onlyIf(&isFull),
    };
    static constexpr const char* kTextOpen = "CInterserverTournamentsCacheTournamentInfoEx( ";
    static constexpr rec::Show<R> kText[] = {
        T::part<CTournamentInfoEx>(),
        T::showAlways<&R::originalStartDate>(" originalStartDate =").onlyIf(&isFull),
        T::showAlways<&R::originalCreatedStamp>(" originalCreatedStamp =").onlyIf(&isFull),
        T::showAlways<&R::originalStartedStamp>(" originalStartedStamp =").onlyIf(&isFull),
        T::showAlways<&R::originalEndedStamp>(" originalEndedStamp =").onlyIf(&isFull),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;

} // namespace Poker
