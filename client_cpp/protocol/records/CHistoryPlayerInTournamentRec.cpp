#include "protocol/records/CHistoryPlayerInTournamentRec.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CHistoryPlayerInTournamentRec;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CHistoryPlayerInTournamentRec";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::startDate, rec::Text>("startDate"),
        F::field<&R::tournamentName, rec::Text>("tournamentName"),
        F::field<&R::tournamentType, rec::I8>("tournamentType"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::totalBuyIn, rec::Packed>("totalBuyIn"),
        F::field<&R::mainPrizeAmount, rec::Packed>("mainPrizeAmount"),
        F::field<&R::secondPrizeMoneyType, rec::I8>("secondPrizeMoneyType"),
        F::field<&R::secondPrizeAmount, rec::Packed>("secondPrizeAmount"),
        F::field<&R::placeFrom, rec::Raw>("placeFrom"),
        F::field<&R::placeTo, rec::Raw>("placeTo"),
        F::field<&R::isTicket, rec::Bool8>("isTicket"),
        F::field<&R::playerEntryIdx, rec::U8, rec::zero>("playerEntryIdx", rec::from(326)),
        F::field<&R::templateTournamentId, rec::Id, rec::zero>("templateTournamentId", rec::from(404)),
    };
    static constexpr const char* kTextOpen = "CHistoryPlayerInTournamentRec(";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::tournamentId>("tournamentId="),
        T::showAlways<&R::startDate>(",startDate="),
        T::showAlways<&R::tournamentName>(",tournamentName="),
        T::showAlways<&R::tournamentType>(",tournamentType="),
        T::showAlways<&R::moneyType>(",moneyType="),
        T::showAlways<&R::totalBuyIn>(",totalBuyIn="),
        T::showAlways<&R::mainPrizeAmount>(",mainPrizeAmount="),
        T::showAlways<&R::secondPrizeMoneyType>(",secondPrizeMoneyType="),
        T::showAlways<&R::secondPrizeAmount>(",secondPrizeAmount="),
        T::showAlways<&R::placeFrom>(",placeFrom="),
        T::showAlways<&R::placeTo>(",placeTo="),
        T::showAlways<&R::isTicket>(",isTicket="),
        T::showAlways<&R::playerEntryIdx>(",playerEntryIdx="),
        T::showAlways<&R::templateTournamentId>(",templateTournamentId="),
    };
    static constexpr const char* kTextClose = ",)";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
