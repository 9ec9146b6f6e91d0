#include "protocol/records/CTournamentShootoutRoundPlayerInfo.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTournamentShootoutRoundPlayerInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentShootoutRoundPlayerInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::pid, rec::Id>("pid"),
        F::field<&R::idx, rec::U8>("idx"),
        F::field<&R::cash, rec::Packed>("cash"),
        F::field<&R::status, rec::U8>("status"),
    };
    static constexpr const char* kTextOpen = "Player {";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::pid>("pid="),
        T::show<&R::idx>(",idx="),
        T::show<&R::cash>(",cash="),
        T::show<&R::status>(",status="),
    };
    static constexpr const char* kTextClose = "}";
};
template struct RecordCodec<R>;

} // namespace Poker
