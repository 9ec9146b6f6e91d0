#include "protocol/records/CGrantTicketInfo.h"

#include "protocol/records/AccountText.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CGrantTicketInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

constexpr char kNullDateTime[] = "0000-00-00 00:00:00";

// Before 265 the flags were one byte that said only whether the ticket converts to money.
void writeConvertibleByte(const R& r, COutStream& out)
{
    out.writeByte((r.flags & R::isConvertible) != 0 ? 1 : 0);
}
void readConvertibleByte(R& r, CInStream& in)
{
    std::uint8_t b = 0;
    in.readByte(&b);
    r.flags = b != 0 ? R::isConvertible : 0u;
}
std::uint64_t convertibleByteSize(const R&, std::uint32_t) { return 1; }

void appendFlags(const R& r, CStringUtf8& out, std::uint32_t)
{
    rec::appendFlagLetters(out, r.flags, "TCHAFUR");
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CGrantTicket";
    static constexpr const char* kListName = "CGrantTicketInfoList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::name, rec::Text>("name"),
        F::field<&R::status, rec::I8>("status"),
        F::field<&R::expirationDate, rec::Text>("expirationDate"),
        F::field<&R::amount, rec::Packed>("amount"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::custom<&R::flags>("flags", rec::below(265), &writeConvertibleByte, &readConvertibleByte,
                             &convertibleByteSize),
        F::field<&R::flags, rec::Raw>("flags", rec::from(265)),
        F::field<&R::ttlInHours, rec::VarU32, rec::zero>("ttlInHours", rec::from(265)),
        F::field<&R::playerId, rec::Id, rec::zero>("playerId", rec::from(265)),
        // An old ticket has no issue date at all, but a "no spending" date.
        F::field<&R::issueDate, rec::Text, rec::zero>("issueDate", rec::from(265)),
        F::field<&R::issueReason, rec::I8, '_'>("issueReason", rec::from(265)),
        F::field<&R::obtainTournamentId, rec::Id, rec::zero>("obtainTournamentId", rec::from(265)),
        F::field<&R::spendTournamentId, rec::Id, rec::zero>("spendTournamentId", rec::from(265)),
        F::field<&R::spendDate, rec::Text, kNullDateTime>("spendDate", rec::from(445)),
    };
    // Every field prints at any version.
    static constexpr const char* kTextOpen = "CGrantTicketInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::id>("id="),
        T::showAlways<&R::name>(", name="),
        T::showAlways<&R::status, rec::CodeNumber>(", status="),
        T::showAlways<&R::ttlInHours>(", ttl="),
        T::showAlways<&R::expirationDate>(", expirationDate="),
        T::showAlways<&R::amount>(", amount="),
        T::showAlways<&R::moneyType, rec::CodeNumber>(", moneyType="),
        T::showAlways<&R::playerId>(", playerId="),
        T::showAlways<&R::issueDate>(", issueDate="),
        T::showAlways<&R::issueReason, rec::Letter>(", issueReason="),
        T::showAlways<&R::obtainTournamentId>(", obtainTournamentId="),
        T::showAlways<&R::spendTournamentId>(", spendTournamentId="),
        T::showAlways<&R::spendDate>(", spendDate="),
        T::piece(", flags=[", &appendFlags),
    };
    static constexpr const char* kTextClose = "])";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
