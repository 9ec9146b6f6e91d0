#include "protocol/records/CParticipationInfo.h"

#include "protocol/cards/CardText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/SignedVarCodec.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using R = CParticipationInfo;
using F = rec::FieldsOf<R>;

// Older servers send the statistic flags as one byte per bit: bits 0 to 13 always, 14 and
// 15 from protocol 323, 16 and 17 from 374. A bit whose byte is absent reads as clear;
// bits 18 and up are left alone.
template <int First, int Count>
struct LegacyStatBits {
    static constexpr std::uint32_t kMask = ((1u << Count) - 1u) << First;
    static void write(const R& r, COutStream& out)
    {
        for (int bit = First; bit < First + Count; ++bit)
            out.writeByte((r.statFlags >> bit) & 1u);
    }
    static void read(R& r, CInStream& in)
    {
        for (int bit = First; bit < First + Count; ++bit) {
            std::uint8_t byte = 0;
            in.readByte(&byte);
            r.statFlags = byte != 0 ? r.statFlags | (1u << bit) : r.statFlags & ~(1u << bit);
        }
    }
    static std::uint64_t size(const R&, std::uint32_t) noexcept { return Count; }
    static void absent(R& r) { r.statFlags &= ~kMask; }
};

template <int First, int Count>
constexpr rec::Field<R> legacyStatBits(rec::Gate gate, bool clearWhenAbsent)
{
    using B = LegacyStatBits<First, Count>;
    return F::custom("statFlags", gate, &B::write, &B::read, &B::size, clearWhenAbsent ? &B::absent : nullptr);
}

using CallBreakList = rec::List<rec::Nested, rec::CountVarU32>;

void appendFlag(vex::base::CStringUtf8& out, const char* label, bool value)
{
    out.append(label);
    rec::appendBoolWord(out, value);
}

// The statistic flags: vpip and pre-flop raise when set, every later statistic as a pair
// of bits when either is set.
void appendStatFlags(vex::base::CStringUtf8& out, std::uint32_t flags)
{
    auto bit = [flags](int n) { return ((flags >> n) & 1u) != 0; };
    if (bit(0))
        out.append(", isVpip=true");
    if (bit(1))
        out.append(", isPfr=true");
    static const char* const kPairs[] = {"is3Bet", "isFoldTo3Bet", "afq", "cbet", "wtsd", "wsd", "wwsf", "ats"};
    int first = 2;
    for (const char* name : kPairs) {
        if (bit(first) || bit(first + 1)) {
            out.append(", ").append(name).append('=');
            rec::appendBoolWord(out, bit(first));
            out.append('/');
            rec::appendBoolWord(out, bit(first + 1));
        }
        first += 2;
    }
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CParticipationInfo";
    // The legacy stat entries come before the 32-bit form, so from 397 the word read last wins.
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::plId, rec::Id>("plId"),
        F::field<&R::plEntryIdx, rec::U8>("plEntryIdx"),
        F::field<&R::bet, rec::Packed>("bet"),
        F::field<&R::pot, rec::Packed>("pot"),
        F::field<&R::isOut, rec::Bool8>("isOut"),
        F::field<&R::isWin, rec::Bool8>("isWin"),
        F::field<&R::rummyResult, rec::Raw, 7>("rummyResult", rec::from(662)),
        F::field<&R::outRnd, rec::U8>("outRnd"),
        F::field<&R::rake, rec::Packed>("rake"),
        F::field<&R::ratePoints, rec::Packed>("ratePoints"),
        F::field<&R::jackpotPotAmountX100, rec::VarU64, rec::zero>("jackpotPotAmountX100", rec::from(255)),
        F::field<&R::jackpotRakeAmountX100, rec::VarU64, rec::zero>("jackpotRakeAmountX100", rec::from(255)),
        F::field<&R::cards, rec::Nested>("cards"),
        F::field<&R::lastCashAmount, rec::Packed>("lastCashAmount"),
        F::field<&R::lastCashValid, rec::Bool8>("lastCashValid"),
        F::field<&R::firstCashAmount, rec::Packed>("firstCashAmount"),
        F::field<&R::cardsShown, rec::Bool8>("cardsShown"),
        F::field<&R::isAway, rec::Bool8>("isAway"),
        F::field<&R::isSB, rec::Bool8>("isSB"),
        F::field<&R::isBB, rec::Bool8>("isBB"),
        F::field<&R::isStraddle, rec::Bool8, rec::zero>("isStraddle", rec::from(311)),
        F::field<&R::scorePoints, rec::VarS32>("scorePoints"),
        F::field<&R::wonPoints, rec::VarS32>("wonPoints"),
        F::field<&R::totalPoints, rec::VarS32>("totalPoints"),
        F::field<&R::loginSessionId, rec::Id>("loginSessionId"),
        F::field<&R::extras, rec::Packed>("extras"),
        F::field<&R::jackpotFeeFromWinningAmount, rec::Packed, rec::zero>("jackpotFeeFromWinningAmount", rec::from(189)),
        F::field<&R::governmentFee, rec::Packed, rec::zero>("governmentFee", rec::from(200)),
        F::field<&R::betOnPreflop, rec::Packed, rec::zero>("betOnPreflop", rec::from(285)),
        F::field<&R::betOnFlop, rec::Packed, rec::zero>("betOnFlop", rec::from(285)),
        F::field<&R::betOnTurn, rec::Packed, rec::zero>("betOnTurn", rec::from(285)),
        F::field<&R::betOnRiver, rec::Packed, rec::zero>("betOnRiver", rec::from(285)),
        F::field<&R::insuranceFee, rec::Packed, rec::zero>("insuranceFee", rec::from(311)),
        F::field<&R::insuranceClaim, rec::Packed, rec::zero>("insuranceClaim", rec::from(311)),
        F::field<&R::rank, rec::VarS32, rec::zero>("rank", rec::from(375)),
        F::field<&R::potId, rec::Id, rec::zero>("potId", rec::from(405)),
        F::field<&R::pitId, rec::Id, rec::zero>("pitId", rec::from(474)),
        legacyStatBits<0, 14>(rec::below(397), false),
        legacyStatBits<14, 2>(rec::between(323, 396), true),
        legacyStatBits<16, 2>(rec::between(374, 396), true),
        F::field<&R::statFlags, rec::Raw>("statFlags", rec::from(397)),
        F::field<&R::callbreak, CallBreakList>("callbreak"),
        F::field<&R::delayInfo, rec::Nested>("delayInfo", rec::from(646)),
        F::field<&R::highComb, rec::Text, rec::zero>("highComb", rec::from(430)),
        F::field<&R::lowComb, rec::Text, rec::zero>("lowComb", rec::from(430)),
        F::field<&R::isRabbitHuntingPerformed, rec::Bool8, rec::zero>("isRabbitHuntingPerformed", rec::from(479)),
    };
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

vex::base::CStringUtf8 CParticipationInfo::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out(512);
    out.append("CParticipationInfo( plId=").append(plId);
    out.append(", plEntryIdx=").append(plEntryIdx);
    out.append(", bet=").append(bet);
    out.append(", pot=").append(pot);
    appendFlag(out, ", isOut=", isOut);
    out.append(", outRnd=").append(outRnd);
    out.append(", rake=");
    rec::appendDouble(out, static_cast<double>(rake) / 1000.0);
    out.append(", ratePoints=");
    rec::appendDouble(out, static_cast<double>(ratePoints) / 1000.0);
    out.append(", jackpotPotAmountX100=").append(jackpotPotAmountX100);
    out.append(", jackpotRakeAmountX100=").append(jackpotRakeAmountX100);
    out.append(", lastCashAmount=").append(lastCashAmount);
    out.append(", lastCashValid=").append(lastCashValid ? '1' : '0');
    out.append(", firstCashAmount=").append(firstCashAmount);
    appendFlag(out, ", isWin=", isWin);
    out.append(", rummyResult=").append(rummyResult);
    appendFlag(out, ", cardsShown=", cardsShown);
    appendFlag(out, ", isAway=", isAway);
    appendFlag(out, ", isSB=", isSB);
    appendFlag(out, ", isBB=", isBB);
    appendFlag(out, ", isStraddle=", isStraddle);
    appendFlag(out, ", isRabbitHuntingPerformed=", isRabbitHuntingPerformed);
    out.append(", scorePoints=").append(scorePoints);
    out.append(", wonPoints=").append(wonPoints);
    out.append(", totalPoints=").append(totalPoints);
    out.append(", loginSessionId=").append(loginSessionId);
    out.append(", extras=").append(extras);
    out.append(", jackpotFeeFromWinningAmount=").append(jackpotFeeFromWinningAmount);
    out.append(", governmentFee=").append(governmentFee);
    out.append(", betOnPreflop=").append(betOnPreflop);
    out.append(", betOnFlop=").append(betOnFlop);
    out.append(", betOnTurn=").append(betOnTurn);
    out.append(", betOnRiver=").append(betOnRiver);
    out.append(", insuranceFee=").append(insuranceFee);
    out.append(", insuranceClaim=").append(insuranceClaim);
    out.append(", rank=").append(rank);
    out.append(", highComb=").append(highComb);
    out.append(", lowComb=").append(lowComb);
    out.append(", potId=").append(potId);
    out.append(", pitId=").append(pitId);
    appendStatFlags(out, statFlags);
    out.append(", ").append(cardsSetToText(cards));
    if (!callbreak.empty()) {
        out.append(", callbreak=[");
        for (const auto& entry : callbreak)
            out.append(entry.toString(protocolVersion)).append(' ');
        out.append("]");
    }
    out.append(", ").append(delayInfo.toString(protocolVersion));
    out.append(" )");
    return out;
}

} // namespace Poker
