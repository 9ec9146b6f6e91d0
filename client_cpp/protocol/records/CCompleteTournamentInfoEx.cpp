#include "protocol/records/CCompleteTournamentInfoEx.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CCompleteTournamentInfoEx;
using E = CTournamentInfoEx;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {
bool isFull(const R& r) { return !r.isUnchanged(); }
} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CCompleteTournamentInfoEx";
    static constexpr rec::Field<R> kFields[] = {
        F::base<E>(),
        F::field<&E::sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD, rec::Bool8, rec::zero>(
            "sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD", rec::from(456)).onlyIf(&isFull),
        F::field<&E::switchToSharePrizeDistribution, rec::Bool8, rec::zero>("switchToSharePrizeDistribution", rec::from(456))
            .onlyIf(&isFull),
        F::field<&E::usedSharedPrizeType, rec::tour::Code, '_'>("usedSharedPrizeType", rec::from(456)).onlyIf(&isFull),
    };
    static constexpr const char* kTextOpen = "CCompleteTournamentInfoEx( ";
    static constexpr rec::Show<R> kText[] = {
        T::part<E>(),
        T::showAlways<&E::sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD>(" spcocaapbtd=").onlyIf(&isFull),
        T::showAlways<&E::switchToSharePrizeDistribution>(" stspd=").onlyIf(&isFull),
        T::showAlways<&E::usedSharedPrizeType, rec::Letter>(" uspt=").onlyIf(&isFull),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;

} // namespace Poker
