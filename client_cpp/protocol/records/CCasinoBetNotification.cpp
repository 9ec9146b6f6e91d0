#include "protocol/records/CCasinoBetNotification.h"

#include "protocol/records/SignedVarCodec.h"

namespace Poker {

namespace {

using R = CCasinoBetNotification;
using F = rec::FieldsOf<R>;
// The e-mail is declared second but travels last.
constexpr rec::Field<R> kFields[] = {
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

} // namespace

void R::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }
void R::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }
std::uint64_t R::size(std::uint32_t pv) const { return rec::sizeFields<R>(kFields, *this, pv); }
std::vector<std::uint32_t> R::versionEdges() { return rec::gateEdges<R>(kFields); }

vex::base::CStringUtf8 R::toString(std::uint32_t) const
{
    // Every field whatever the version.
    vex::base::CStringUtf8 out("CCasinoBetNotification( ");
    rec::appendFieldsText<R>(kFields, *this, out, 0xFFFFFFFFu);
    out.append(")");
    return out;
}

} // namespace Poker
