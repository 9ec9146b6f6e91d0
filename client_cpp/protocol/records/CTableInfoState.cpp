#include "protocol/records/CTableInfoState.h"

#include "base/CDateTime.h"
#include "protocol/records/RecordFields.h"
#include "protocol/records/RecordText.h"

#include <cmath>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using S = CTableInfoState;
using F = rec::FieldsOf<S>;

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

constexpr rec::Field<S> kFields[] = {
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
    F::custom("numRemainingBatch", rec::between(187, 413), &writeBatchByte, &readBatchByte, &sizeOneByte,
              [](S& s) { s.numRemainingBatch = 0; }),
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

} // namespace

CTableInfoState::CTableInfoState()
{
    resumeStamp = vex::base::CDateTime::nullDateTime();
}

void CTableInfoState::writeState(COutStream& out) const
{
    rec::writeFields<S>(kFields, *this, out);
}

void CTableInfoState::readState(CInStream& in)
{
    rec::readFields<S>(kFields, *this, in);
}

std::uint64_t CTableInfoState::stateSize(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<S>(kFields, *this, protocolVersion);
}

std::vector<std::uint32_t> CTableInfoState::versionEdges()
{
    return rec::gateEdges<S>(kFields);
}

void CTableInfoState::write(COutStream& out) const
{
    CTableInfoBase::write(out);
    writeState(out);
}

void CTableInfoState::read(CInStream& in)
{
    CTableInfoBase::read(in);
    readState(in);
}

std::uint64_t CTableInfoState::size(std::uint32_t protocolVersion) const
{
    return CTableInfoBase::size(protocolVersion) + stateSize(protocolVersion);
}

CStringUtf8 CTableInfoState::toString(std::uint32_t protocolVersion) const
{
    CStringUtf8 out(1024);
    appendIdText(out);
    appendStateText(out, protocolVersion);
    return out;
}

void CTableInfoState::appendStateText(CStringUtf8& out, std::uint32_t v) const
{
    out.append(", plrs=").appendUInt64(numPlayers);
    out.append(", cash=").append(rec::plainMoney(minCash)).append("-").append(rec::plainMoney(maxCash)).append("-");
    out.append(rec::plainMoney(avgCash));
    out.append(", chDisabled=");
    rec::appendBoolWord(out, chDisabled);
    out.append(", paused=");
    rec::appendBoolWord(out, paused);
    out.append(", adminPaused=");
    rec::appendBoolWord(out, adminPaused);
    out.append(", H/hr=").appendUInt64(handsPerHour);
    out.append(", avgPot=").append(rec::plainMoney(averagePot));
    out.append(", numAwaitingPlrs=").appendUInt64(numAwaitingPlrs);
    out.append(", gameServerId=").appendUInt64(gameServerId);
    out.append(", doneAutoResumeByNumPlayers=");
    rec::appendBit(out, doneAutoResumeByNumPlayers);
    out.append(", doneManualResume=");
    rec::appendBit(out, doneManualResume);
    out.append(", resumeStamp=").append(resumeStamp);
    out.append(", rummyPrizePool=").appendInt64(rummyPrizePool);
    if (v >= 187) {
        out.append(", tableState=").appendUInt64(tableState);
        out.append(", numRemainingBatch=");
        rec::appendDouble(out, numRemainingBatch);
    }
    if (v >= 300) {
        out.append(", secPerMove=").appendUInt64(secPerMove);
        out.append(", secTimeBank=").appendUInt64(secTimeBank);
    }
    if (v >= 363) {
        out.append(", isFinalTournamentTable=");
        rec::appendBit(out, isFinalTournamentTable);
    }
    if (v >= 400) {
        out.append(", isTerminating=");
        rec::appendBit(out, isTerminating);
    }
    if (v >= 467) {
        out.append(", handsPlayed=").appendUInt64(handsPlayed);
        out.append(", handsPlayerWithFlopSeen=").appendUInt64(handsPlayedWithFlopSeen);
    }
    if (v >= 485)
        out.append(", totalPot=").appendInt64(totalPot);
    out.append(", avgPlayerMatchScore=");
    rec::appendDouble(out, avgPlayerMatchScore);
    if (v >= 636) {
        out.append(", imageCollectionId=").appendUInt64(imageCollectionId);
        out.append(", imageCollectionVersion=").appendUInt64(imageCollectionVersion);
    }
}

} // namespace Poker
