#include "protocol/records/CCompleteTournamentInfoEx.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CCompleteTournamentInfoEx;
using E = CTournamentInfoEx;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;
using rec::tour::fullOnly;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CCompleteTournamentInfoEx";
    static constexpr rec::Field<R> kFields[] = {
        F::base<E>(),
        fullOnly(F::field<&E::sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD, rec::Bool8, rec::zero>(
            "sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD", rec::from(456))),
        fullOnly(F::field<&E::switchToSharePrizeDistribution, rec::Bool8, rec::zero>("switchToSharePrizeDistribution", rec::from(456))),
        fullOnly(F::field<&E::usedSharedPrizeType, rec::tour::Code, '_'>("usedSharedPrizeType", rec::from(456))),
    };
    static constexpr const char* kTextOpen = "CCompleteTournamentInfoEx( ";
    static constexpr rec::Show<R> kText[] = {
        T::part<E>(),
        fullOnly(T::showAlways<&E::sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD>(" spcocaapbtd=")),
        fullOnly(T::showAlways<&E::switchToSharePrizeDistribution>(" stspd=")),
        fullOnly(T::showAlways<&E::usedSharedPrizeType, rec::Letter>(" uspt=")),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

} // namespace Poker
