#include "protocol/records/CTournamentSharePrizeDecision.h"

#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTournamentSharePrizeDecision;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentSharePrizeDecision";
    static constexpr const char* kListName = "CTournamentSharePrizeDecision";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::playerName, rec::Text>("playerName"),
        F::field<&R::prizeCurrency, rec::tour::Code>("prizeCurrency"),
        F::field<&R::originalPrize, rec::Packed>("originalPrize"),
        F::field<&R::playerStack, rec::Packed>("playerStack"),
        F::field<&R::prize, rec::Packed>("prize"),
    };
    // The money type prints as its number ('_' is 95).
    static constexpr const char* kTextOpen = "CTournamentSharePrizeDecision(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>(" playerId="),
        T::show<&R::playerName>(" playerName="),
        T::show<&R::prizeCurrency>(" prizeCurrency="),
        T::show<&R::originalPrize>(" originalPrize="),
        T::show<&R::playerStack>(" playerStack="),
        T::show<&R::prize>(" prize="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
