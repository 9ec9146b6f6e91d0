#include "protocol/gamestates/CGameReplayInfo.h"

#include "base/Exceptions.h"
#include "protocol/gamestates/ClientGameStateFactory.h"
#include "protocol/records/SideRecordCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CGameReplayInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

CGameReplayInfo::Snapshot::Snapshot(std::unique_ptr<CClientGameStateBase> state, std::vector<CAnimationEvent> events) noexcept
    : gameState(std::move(state)), animations(std::move(events))
{
}

CGameReplayInfo::Snapshot::Snapshot(const Snapshot& other)
    : gameState(other.gameState ? other.gameState->clone() : nullptr), animations(other.animations)
{
}

CGameReplayInfo::Snapshot& CGameReplayInfo::Snapshot::operator=(const Snapshot& other)
{
    if (this != &other) {
        Snapshot copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CGameReplayInfo::Snapshot::~Snapshot() = default;

namespace {

using Animations = rec::ResizedList<rec::Nested, rec::CountU32>;
using SnapshotCount = rec::Counted<rec::CountU32>;

bool tournamentTable(const R& r)
{
    return r.isTournamentTable();
}

// Refuses, before any byte is written, what could not be read back: too many snapshots or
// animations, or a snapshot without a state.
void checkSnapshots(const R& r)
{
    SnapshotCount::check(r.snapshots);
    for (const auto& s : r.snapshots) {
        if (!s.gameState)
            throw vex::base::ELogicError("CGameReplayInfo: a snapshot without a game state cannot be written");
        Animations::check(s.animations);
    }
}

void writeSnapshots(const R& r, COutStream& out)
{
    SnapshotCount::writeCount(out, r.snapshots);
    for (const auto& s : r.snapshots) {
        s.gameState->write(out);
        Animations::write(out, s.animations);
    }
}

// The state's class is known only once its common part is read: the common part goes into a
// plain base state first, then into a state of the game's class, which reads the rest.
std::unique_ptr<CClientGameStateBase> readGameState(const R& r, CInStream& in)
{
    CClientGameStateBase common;
    common.read(in);
    std::unique_ptr<CClientGameStateBase> state = createClientGameState(common.m_gameType, r.tableInfo.maxPlayers);
    *state = common;
    state->read(in, CStringUtf8("skipBase"));
    return state;
}

// Appends to what the record holds. The count only bounds the loop: nothing is reserved from
// it, so a large count in a short message allocates nothing.
void readSnapshots(R& r, CInStream& in)
{
    const std::uint32_t n = SnapshotCount::readCount(in);
    for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
        std::unique_ptr<CClientGameStateBase> state = readGameState(r, in);
        std::vector<CAnimationEvent> animations;
        const std::uint32_t count = SnapshotCount::readCount(in);
        for (std::uint32_t j = 0; j < count && !in.isFailed(); ++j)
            animations.emplace_back().read(in);
        r.snapshots.emplace_back(std::move(state), std::move(animations));
    }
}

std::uint64_t snapshotsSize(const R& r, std::uint32_t pv)
{
    std::uint64_t total = SnapshotCount::countSize(r.snapshots);
    for (const auto& s : r.snapshots)
        total += (s.gameState ? s.gameState->size(pv) : 0) + Animations::size(s.animations, pv);
    return total;
}

// Older protocols send the tournament's blind level after the snapshots instead of the
// tournament record; the oldest send neither.
void writeLevel(const R& r, COutStream& out)
{
    codec::VarUInt<std::uint32_t>::write(out, r.tourInfo.level);
}
void readLevel(R& r, CInStream& in)
{
    codec::VarUInt<std::uint32_t>::read(in, r.tourInfo.level);
}
std::uint64_t levelSize(const R& r, std::uint32_t)
{
    return codec::VarUInt<std::uint32_t>::size(r.tourInfo.level);
}
void noWrite(const R&, COutStream&) {}
void resetLevel(R& r, CInStream&)
{
    r.tourInfo.level = 0;
}
std::uint64_t noSize(const R&, std::uint32_t)
{
    return 0;
}

void appendTournament(const R& r, CStringUtf8& out, std::uint32_t pv)
{
    if (!r.isTournamentTable())
        return;
    out.append("  tourInfo = ").append(r.tourInfo.toString(pv)).append('\n');
    out.append("  playerExpectedPrize=").appendInt64(r.playerExpectedPrize).append('\n');
}

void appendSnapshots(const R& r, CStringUtf8& out, std::uint32_t pv)
{
    out.appendUInt64(r.snapshots.size()).append('\n');
    for (std::size_t i = 0; i < r.snapshots.size(); ++i) {
        const auto& s = r.snapshots[i];
        out.append('[').appendUInt64(i).append("] ======================>\n");
        if (s.gameState)
            out.append(s.gameState->toString(pv));
        out.append("\nanimations = array of ").appendUInt64(s.animations.size()).append('\n');
        for (std::size_t j = 0; j < s.animations.size(); ++j)
            out.append("    [").appendUInt64(j).append("] => ").append(s.animations[j].toString(pv)).append('\n');
    }
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CGameReplayInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::gameId, rec::Id>("gameId"),
        F::field<&R::tableInfo, rec::Nested>("tableInfo"),
        F::field<&R::tourInfo, rec::Nested>("tourInfo", rec::from(297)).onlyIf(&tournamentTable),
        F::field<&R::playerExpectedPrize, rec::Packed, rec::zero>("playerExpectedPrize", rec::from(297)).onlyIf(&tournamentTable),
        F::custom<&R::snapshots>("snapshots", rec::always, &writeSnapshots, &readSnapshots, &snapshotsSize, nullptr, &checkSnapshots),
        F::custom("level", rec::between(269, 296), &writeLevel, &readLevel, &levelSize),
        F::custom("noLevel", rec::below(269), &noWrite, &resetLevel, &noSize),
    };
    static constexpr const char* kTextOpen = "CGameReplayInfo( gameId=";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::gameId>(""),
        T::piece("\n  tableInfo = ", &rec::appendNested<R, &R::tableInfo>),
        T::piece("\n", &appendTournament),
        T::piece("snapshots = array of ", &appendSnapshots),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

} // namespace Poker
