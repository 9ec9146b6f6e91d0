#include "protocol/records/CTableInfoState.h"

#include "base/CDateTime.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"
#include "protocol/records/RecordText.h"

#include <cmath>

namespace Poker {

using vex::base::CStringUtf8;

using S = CTableInfoStateData;
using F = rec::FieldsOf<S>;
using T = rec::TextOf<S>;

namespace {

// From 187 to 413 the batch count travelled as a byte of its whole part.
void writeBatchByte(const S& s, COutStream& out)
{
    const double whole = std::trunc(s.numRemainingBatch);
    const auto value = (whole >= 0 && whole < 4294967296.0) ? static_cast<std::uint32_t>(whole) : 0u;
    rec::U8::write(out, value);
}
void readBatchByte(S& s, CInStream& in)
{
    std::uint8_t value = 0;
    in.readByte(&value);
    s.numRemainingBatch = value;
}
std::uint64_t sizeOneByte(const S&, std::uint32_t)
{
    return 1;
}

void appendCash(const S& s, CStringUtf8& out, std::uint32_t)
{
    out.append(rec::plainMoney(s.minCash)).append("-").append(rec::plainMoney(s.maxCash)).append("-");
    out.append(rec::plainMoney(s.avgCash));
}

} // namespace

template <>
struct RecordSchema<S> {
    static constexpr rec::Field<S> kFields[] = {
        F::field<&S::numPlayers, rec::U8>("numPlayers", rec::below(241)),
        F::field<&S::numPlayers, rec::VarU32>("numPlayers", rec::from(241)),
        F::field<&S::minCash, rec::Packed>("minCash"),
        F::field<&S::maxCash, rec::Packed>("maxCash"),
        F::field<&S::avgCash, rec::Packed>("avgCash"),
        F::field<&S::chDisabled, rec::Bool8>("chDisabled"),
        F::field<&S::paused, rec::Bool8>("paused"),
        F::field<&S::adminPaused, rec::Bool8>("adminPaused"),
        F::field<&S::handsPerHour, rec::U8>("handsPerHour"),
        F::field<&S::averagePot, rec::Packed>("averagePot"),
        F::field<&S::numAwaitingPlrs, rec::Raw>("numAwaitingPlrs"),
        F::field<&S::gameServerId, rec::Id>("gameServerId"),
        F::field<&S::doneAutoResumeByNumPlayers, rec::Bool8>("doneAutoResumeByNumPlayers"),
        F::field<&S::doneManualResume, rec::Bool8>("doneManualResume"),
        F::field<&S::resumeStamp, rec::Text>("resumeStamp"),
        F::field<&S::rummyPrizePool, rec::Packed>("rummyPrizePool"),
        F::field<&S::tableState, rec::U8, rec::zero>("tableState", rec::from(187)),
        F::custom<&S::numRemainingBatch>("numRemainingBatch", rec::between(187, 413), &writeBatchByte,
                                         &readBatchByte, &sizeOneByte, [](S& s) { s.numRemainingBatch = 0; }),
        F::field<&S::numRemainingBatch, rec::F64>("numRemainingBatch", rec::from(414)),
        F::field<&S::secPerMove, rec::VarU32, rec::zero>("secPerMove", rec::from(300)),
        F::field<&S::secTimeBank, rec::VarU32, rec::zero>("secTimeBank", rec::from(300)),
        F::field<&S::isFinalTournamentTable, rec::Bool8, rec::zero>("isFinalTournamentTable", rec::from(363)),
        F::field<&S::isTerminating, rec::Bool8, rec::zero>("isTerminating", rec::from(400)),
        F::field<&S::handsPlayed, rec::Raw, rec::zero>("handsPlayed", rec::from(467)),
        F::field<&S::handsPlayedWithFlopSeen, rec::Raw, rec::zero>("handsPlayedWithFlopSeen", rec::from(467)),
        F::field<&S::totalPot, rec::Packed, rec::zero>("totalPot", rec::from(485)),
        F::field<&S::avgPlayerMatchScore, rec::F64, rec::zero>("avgPlayerMatchScore", rec::from(525)),
        F::field<&S::imageCollectionId, rec::VarU64, rec::zero>("imageCollectionId", rec::from(636)),
        F::field<&S::imageCollectionVersion, rec::Raw, rec::zero>("imageCollectionVersion", rec::from(636)),
    };
    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<S> kText[] = {
        T::show<&S::numPlayers>(", plrs="),
        T::piece<&S::minCash>(", cash=", &appendCash),
        T::show<&S::chDisabled, rec::BoolWord>(", chDisabled="),
        T::show<&S::paused, rec::BoolWord>(", paused="),
        T::show<&S::adminPaused, rec::BoolWord>(", adminPaused="),
        T::show<&S::handsPerHour>(", H/hr="),
        T::show<&S::averagePot, rec::Money>(", avgPot="),
        T::show<&S::numAwaitingPlrs>(", numAwaitingPlrs="),
        T::show<&S::gameServerId>(", gameServerId="),
        T::show<&S::doneAutoResumeByNumPlayers>(", doneAutoResumeByNumPlayers="),
        T::show<&S::doneManualResume>(", doneManualResume="),
        T::show<&S::resumeStamp>(", resumeStamp="),
        T::show<&S::rummyPrizePool>(", rummyPrizePool="),
        T::show<&S::tableState>(", tableState="),
        T::show<&S::numRemainingBatch>(", numRemainingBatch="),
        T::show<&S::secPerMove>(", secPerMove="),
        T::show<&S::secTimeBank>(", secTimeBank="),
        T::show<&S::isFinalTournamentTable>(", isFinalTournamentTable="),
        T::show<&S::isTerminating>(", isTerminating="),
        T::show<&S::handsPlayed>(", handsPlayed="),
        T::show<&S::handsPlayedWithFlopSeen>(", handsPlayerWithFlopSeen="),
        T::show<&S::totalPot>(", totalPot="),
        T::show<&S::avgPlayerMatchScore>(", avgPlayerMatchScore="),
        T::show<&S::imageCollectionId>(", imageCollectionId="),
        T::show<&S::imageCollectionVersion>(", imageCollectionVersion="),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<S>;

using TS = CTableInfoState;

// The table id, then the state sequence; as an element of the table-state updates.
template <>
struct RecordSchema<TS> {
    static constexpr const char* kListName = "CTableInfoState";
    static constexpr rec::Field<TS> kFields[] = {
        rec::FieldsOf<TS>::base<CTableInfoBase>(),
        rec::FieldsOf<TS>::part<CTableInfoStateData>(),
    };
    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<TS> kText[] = {
        rec::TextOf<TS>::part<CTableInfoBase>(),
        rec::TextOf<TS>::part<CTableInfoStateData>(),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<TS>;
template struct ListHolderMaker<TS>;

CTableInfoState::CTableInfoState()
{
    resumeStamp = vex::base::CDateTime::nullDateTime();
}

void CTableInfoState::writeState(COutStream& out) const
{
    RecordCodec<CTableInfoStateData>::write(*this, out);
}

} // namespace Poker
